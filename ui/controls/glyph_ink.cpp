/*
 * Measures text by painting it on a transparent image and finding the bounds of every pixel that
 * is not fully transparent. The bounds are kept in a cache shared by all callers, so repeated
 * layouts need not draw again. That cache has no lock, so calls must stay on one thread.
 */
#include "ui/controls/glyph_ink.h"

#include <QCache>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <cmath>

namespace korvesta {

QRectF glyphInk(const QFont& font, const QString& text, Qt::LayoutDirection direction) {
    // The captions and the last few thousand texts typed into the boxes.
    static QCache<QString, QRectF> measured(4096);
    const QString key = font.key() + QChar(0) + QString::number(direction) + QChar(0) + text;
    if (const QRectF* known = measured.object(key)) return *known;

    const QFontMetricsF metrics(font);
    // The margin catches ink that reaches outside the advance, such as overhanging tails.
    const int margin = static_cast<int>(std::ceil(metrics.height())) * 2;
    QImage image(static_cast<int>(std::ceil(metrics.horizontalAdvance(text))) + 2 * margin, 3 * margin,
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.setLayoutDirection(direction);
        painter.drawText(QPointF(margin, 2 * margin), text);
    }
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    // Both end pixels count, hence the + 1: columns 42 to 49 with a margin of 40 give left 2,
    // width 8.
    const QRectF ink =
        right < 0 ? QRectF() : QRectF(left - margin, top - 2 * margin, right - left + 1, bottom - top + 1);
    // The cache owns its copy and may delete it, so the local one is returned.
    measured.insert(key, new QRectF(ink));
    return ink;
}

}  // namespace korvesta
