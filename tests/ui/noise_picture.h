#pragma once

#include <QImage>
#include <random>

namespace korvesta {

// A picture of the canvas's free size in pixels of random colours, the same for the same
// seed: it compresses badly, so that saving it takes long enough to be cut short.
[[nodiscard]] inline QImage noisePicture(unsigned seed) {
    QImage image(599, 576, QImage::Format_RGB32);
    std::minstd_rand random(seed);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) line[x] = 0xff000000u | (random() & 0xffffffu);
    }
    return image;
}

}  // namespace korvesta
