#include "ui/features/speech.h"

#include <QAccessible>
#include <QAction>
#include <QPointer>
#include <optional>

#include "ui/features/voice.h"
#include "ui/menu/commands.h"
#include "ui/menu/user_settings.h"
#include "ui/texts/notation.h"

namespace korvesta {

Speech::Speech(MainWindow& window) : QObject(&window), m_switch(new QAction(tr("النطق"), &window.canvas())) {
    setObjectName(QStringLiteral("speech"));
    m_switch->setObjectName(QStringLiteral("speechSwitch"));
    m_switch->setCheckable(true);
    const std::optional<bool> kept = UserSettings::speech();
    m_chosen = kept.has_value();
    m_switch->setChecked(kept.value_or(QAccessible::isActive()));
    addViewSwitch(window.canvas(), m_switch);
    connect(m_switch, &QAction::triggered, this, [this](bool on) {
        m_chosen = true;
        UserSettings::setSpeech(on);
    });
    connect(m_switch, &QAction::toggled, this, [this](bool on) {
        if (!on) m_typing.stop();
    });
    m_typing.setSingleShot(true);
    m_typing.setInterval(typingRest);
    connect(&m_typing, &QTimer::timeout, this, [this] { speak(m_typed); });
    window.whenSaid([speech = QPointer(this)](const QString& words, MainWindow::Saying when) {
        if (speech) speech->hear(words, when);
    });
    QAccessible::installActivationObserver(this);
}

Speech::~Speech() { QAccessible::removeActivationObserver(this); }

void Speech::accessibilityActiveChanged(bool active) {
    // A screen reader started or stopped since, while the user has not chosen.
    if (!m_chosen) m_switch->setChecked(active);
}

void Speech::setVoice(std::unique_ptr<Voice> voice, int rest) {
    m_voice = std::move(voice);
    m_typing.setInterval(rest);
}

bool Speech::on() const { return m_switch->isChecked(); }

void Speech::setOn(bool on) { m_switch->setChecked(on); }

void Speech::hear(const QString& words, MainWindow::Saying when) {
    if (!on() || words.isEmpty()) return;
    if (when == MainWindow::Saying::afterTyping) {
        m_typed = words;
        m_typing.start();
        return;
    }
    // Words said now are newer than what waits for the typing to rest.
    m_typing.stop();
    speak(words);
}

void Speech::speak(const QString& words) {
    if (!on()) return;
    // The marks that set numbers and formulas apart in writing are nothing to a voice.
    QString text = words;
    text.removeIf([](QChar c) { return c.category() == QChar::Other_Format; });
    text.replace(QChar::Nbsp, QLatin1Char(' '));
    if (!m_voice) m_voice = std::make_unique<SpeechVoice>(QLocale(notationLanguage()));
    m_voice->say(text);
}

}  // namespace korvesta
