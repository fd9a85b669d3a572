#pragma once

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <string_view>

#include "ui/features/features.h"
#include "ui/window/main_window.h"

namespace korvesta::test {

// A main window shown and exposed, with its controls by name and the pixels of
// the picture as shown.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        addFeatures(window);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    QPushButton* button(std::string_view name) { return qobject_cast<QPushButton*>(window.control(name)); }
    QLineEdit* box(std::string_view name) { return qobject_cast<QLineEdit*>(window.control(name)); }
    void click(std::string_view name) { QTest::mouseClick(button(name), Qt::LeftButton); }
    // The pixel as shown where the view centred on (0, 0) puts the point (x, y):
    // x from -10 to 5 across the designed 896 pixels, y from 5 to -5 down its 576.
    QRgb plotted(double x, double y) {
        const int column = static_cast<int>(std::floor((x + 10) / (15.0 / 896)));
        const int row = static_cast<int>(std::floor((5 - y) / (10.0 / 576)));
        return window.canvas().picture(QRect(column, row, 1, 1)).pixel(0, 0);
    }

    MainWindow window;
};

}  // namespace korvesta::test
