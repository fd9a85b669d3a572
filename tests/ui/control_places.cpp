// Prints where the window puts its controls, for the scripts that click them on
// a real X server: one line for each control of the description, its name and
// its rectangle in pixels of the window's client area (left, top, width,
// height), then the line "view WIDTH HEIGHT": the area that the view maps.
#include <QApplication>
#include <cstdio>

#include "ui/window/main_window.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    korvesta::MainWindow window;
    for (const korvesta::ControlSpec& entry : korvesta::controls) {
        const QWidget* control = window.control(entry.name);
        const QPoint at = control->mapTo(&window, QPoint(0, 0));
        std::printf("%.*s %d %d %d %d\n", static_cast<int>(entry.name.size()), entry.name.data(), at.x(), at.y(),
                    control->width(), control->height());
    }
    const QSize view = window.canvas().viewSize();
    std::printf("view %d %d\n", view.width(), view.height());
}
