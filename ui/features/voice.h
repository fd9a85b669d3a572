#pragma once

#include <QLocale>
#include <QString>
#include <QTextToSpeech>
#include <QThread>
#include <atomic>
#include <optional>

namespace korvesta {

// What reads text aloud to the user. A new text interrupts the one still being said.
class Voice {
public:
    virtual ~Voice() = default;
    virtual void say(const QString& text) = 0;
};

// The desktop's speech service, through Qt's text-to-speech, in the voice of a
// language. The engine lives on a thread of its own, so that neither reaching the
// service nor speaking ever holds the window up; without an engine, or with one in
// error, it says nothing.
class SpeechVoice final : public Voice {
public:
    explicit SpeechVoice(const QLocale& language);
    ~SpeechVoice() override;

    void say(const QString& text) override;

    // The engine's state once it is set up, Error where it could not be; nothing
    // before, or where there is no engine.
    [[nodiscard]] std::optional<QTextToSpeech::State> state() const;

private:
    QThread m_thread;
    QObject* m_home;                    // lives on m_thread, and the engine with it
    QTextToSpeech* m_engine = nullptr;  // set and used on m_thread only
    std::atomic<int> m_state = -1;      // the engine's state, -1 before it is set up or without an engine
};

}  // namespace korvesta
