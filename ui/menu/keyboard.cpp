#include "ui/menu/keyboard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QPointer>
#include <QShortcut>
#include <memory>

#include "ui/window/main_window.h"

namespace korvesta {

void addKeyboardPaths(MainWindow& window) {
    QWidget& canvas = window.canvas();
    auto left = std::make_shared<QPointer<QWidget>>();  // the panel's control F6 left
    QObject::connect(
        new QShortcut(QKeySequence(Qt::Key_F6), &window), &QShortcut::activated, &window, [&window, &canvas, left] {
            QWidget* focus = QApplication::focusWidget();
            if (focus != &canvas) {  // from the panel
                *left = focus;
                canvas.setFocus(Qt::ShortcutFocusReason);
                return;
            }
            QWidget* back = *left && (*left)->isVisible() && (*left)->isEnabled() ? left->data() : nullptr;
            // Else the first control of the Tab order.
            for (QWidget* w = window.nextInFocusChain(); !back && w && w != &window; w = w->nextInFocusChain())
                if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled()) back = w;
            if (back) back->setFocus(Qt::ShortcutFocusReason);
        });
    for (const QKeySequence& key : {QKeySequence(Qt::SHIFT | Qt::Key_F10), QKeySequence(Qt::Key_Menu)}) {
        QObject::connect(new QShortcut(key, &window), &QShortcut::activated, &window, [&window, &canvas] {
            QWidget* focus = QApplication::focusWidget();
            if (!focus || focus->window() != &window) return;
            QWidget* target = qobject_cast<QAbstractButton*>(focus) ? &canvas : focus;
            const QPoint at = target == &canvas ? window.freeArea().center() : target->rect().center();
            QContextMenuEvent request(QContextMenuEvent::Keyboard, at, target->mapToGlobal(at));
            QApplication::sendEvent(target, &request);
        });
    }
}

}  // namespace korvesta
