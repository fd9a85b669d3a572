#pragma once

#include <QAccessible>
#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>

#include "ui/window/main_window.h"

class QAction;

namespace korvesta {

class Voice;

// «النطق»: says through a voice what the window tells in words (see
// MainWindow::say), for a user who cannot see the picture. A switch of the
// drawing area's menu turns it on and off and is kept between runs; until it is
// first switched, it is on while a screen reader runs. Words that follow typing
// are said once the typing has rested for typingRest milliseconds.
class Speech : public QObject, private QAccessible::ActivationObserver {
    Q_OBJECT

public:
    static constexpr int typingRest = 600;

    // Installs itself on window, whose child it becomes, speaking through the
    // desktop's speech service in the program's language.
    explicit Speech(MainWindow& window);
    ~Speech() override;

    // Speaks through voice from now on, with words after typing said after rest
    // milliseconds; for a test.
    void setVoice(std::unique_ptr<Voice> voice, int rest = typingRest);
    [[nodiscard]] bool on() const;
    void setOn(bool on);

private:
    void accessibilityActiveChanged(bool active) override;
    void hear(const QString& words, MainWindow::Saying when);
    void speak(const QString& words);

    std::unique_ptr<Voice> m_voice;  // made when first needed
    QAction* m_switch;
    bool m_chosen = false;  // the user switched it, now or in a run before
    QTimer m_typing;        // until typing rests
    QString m_typed;        // what is said then
};

}  // namespace korvesta
