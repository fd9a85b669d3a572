#include "ui/features/voice.h"

namespace korvesta {

SpeechVoice::SpeechVoice(const QLocale& language) : m_home(new QObject) {
    m_home->moveToThread(&m_thread);
    QObject::connect(&m_thread, &QThread::finished, m_home, &QObject::deleteLater);
    m_thread.start();
    QMetaObject::invokeMethod(m_home, [this, language] {
        if (QTextToSpeech::availableEngines().isEmpty()) return;
        m_engine = new QTextToSpeech(m_home);
        if (m_engine->state() == QTextToSpeech::Error) {
            m_state = QTextToSpeech::Error;
            delete m_engine;
            m_engine = nullptr;
            return;
        }
        m_engine->setLocale(language);
        QObject::connect(m_engine, &QTextToSpeech::stateChanged, m_home,
                         [this](QTextToSpeech::State state) { m_state = state; });
        m_state = m_engine->state();
    });
}

SpeechVoice::~SpeechVoice() {
    m_thread.quit();
    m_thread.wait();
}

void SpeechVoice::say(const QString& text) {
    QMetaObject::invokeMethod(m_home, [this, text] {
        if (!m_engine || m_engine->state() == QTextToSpeech::Error) return;
        if (m_engine->state() == QTextToSpeech::Speaking) m_engine->stop(QTextToSpeech::BoundaryHint::Immediate);
        m_engine->say(text);
    });
}

std::optional<QTextToSpeech::State> SpeechVoice::state() const {
    const int state = m_state;
    if (state < 0) return std::nullopt;
    return static_cast<QTextToSpeech::State>(state);
}

}  // namespace korvesta
