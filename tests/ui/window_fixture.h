#pragma once

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPointF>
#include <QRect>
#include <QTest>
#include <cmath>
#include <string_view>

#include "ui/controls/face_button.h"
#include "ui/features/features.h"
#include "ui/window/form_description.h"
#include "ui/window/main_window.h"

namespace korvesta::test {

// Twips of the window's description in pixels.
inline int pixels(int twips) { return static_cast<int>(std::lround(twips / double(twipsPerPixel))); }
// The window's client area as designed, in pixels on the screen.
inline QRect designedClientArea() {
    return {pixels(form1.clientLeft), pixels(form1.clientTop), pixels(form1.clientWidth), pixels(form1.clientHeight)};
}
// A control's rectangle as the description places it, in pixels within its
// container; what stands in the panel lies inside the panel's frame.
inline QRect designedRect(const ControlSpec& entry) {
    constexpr int panelFrame = 2;
    const int offset = entry.inPanel ? panelFrame : 0;
    return {pixels(entry.left) + offset, pixels(entry.top) + offset, pixels(entry.width), pixels(entry.height)};
}

// A main window with its features, shown and exposed, with its controls by
// name and the pixels of the picture as shown.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        addFeatures(window);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    QWidget* control(std::string_view name) { return window.control(name); }
    FaceButton* button(std::string_view name) { return qobject_cast<FaceButton*>(window.control(name)); }
    QLineEdit* box(std::string_view name) { return qobject_cast<QLineEdit*>(window.control(name)); }
    void click(std::string_view name) { QTest::mouseClick(button(name), Qt::LeftButton); }
    // The pixel of the canvas (logical pixels) that holds the point (x, y) in the
    // view centred on centre: x from 10 left of it to 5 right of it across the
    // designed view, y from 5 above it to 5 below it down the view.
    QPoint pixelOf(double x, double y, QPointF centre = {}) {
        const QSize view = window.canvas().viewSize();
        return {static_cast<int>(std::floor((x - centre.x() + 10) / (15.0 / view.width()))),
                static_cast<int>(std::floor((centre.y() + 5 - y) / (10.0 / view.height())))};
    }
    // The pixel as shown where that view puts the point (x, y).
    QRgb plotted(double x, double y, QPointF centre = {}) {
        return window.canvas().picture(QRect(pixelOf(x, y, centre), QSize(1, 1))).pixel(0, 0);
    }
    // Whether every pixel of the canvas shows color.
    bool everyPixelIs(QRgb color) {
        const QImage image = window.canvas().image();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != color) return false;
        return true;
    }

    MainWindow window;
};

}  // namespace korvesta::test
