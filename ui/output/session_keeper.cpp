#include "ui/output/session_keeper.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QLineEdit>
#include <QTimer>
#include <cstdio>

#include "platform/qt/render_thread.h"
#include "ui/lesson/lesson_format.h"
#include "ui/output/whole_file.h"
#include "ui/window/main_window.h"

namespace korvesta {

namespace {

QString sessionNotKept(const QString& path, const QString& why) {
    return QCoreApplication::translate("SessionKeeper", "تعذّر حفظ الجلسة في الملف «%1»: %2").arg(path, why);
}

// Writes one session's text; what fails is said once a run on the standard
// error, as nobody waits for it in the window.
void writeSession(const QByteArray& lesson) {
    if (!QDir().mkpath(SessionKeeper::folder())) return;
    const std::optional<QString> failure = writeWhole(
        SessionKeeper::currentSession(), [&lesson](QIODevice& file) { return file.write(lesson) == lesson.size(); },
        sessionNotKept);
    static bool told = false;
    if (failure && !std::exchange(told, true)) std::fprintf(stderr, "korvesta: %s\n", qPrintable(*failure));
}

}  // namespace

SessionKeeper::SessionKeeper(MainWindow& window)
    : QObject(&window), m_window(window), m_writer(std::make_unique<RenderThread>()) {
    setObjectName(QStringLiteral("sessionKeeper"));
    window.afterEachOperation([keeper = QPointer(this)] {
        if (keeper) keeper->changed();
    });
    for (QLineEdit* box : window.findChildren<QLineEdit*>())
        connect(box, &QLineEdit::textChanged, this, &SessionKeeper::changed);
    connect(&window.canvas(), &Canvas::rendered, this, &SessionKeeper::changed);
    connect(qApp, &QCoreApplication::aboutToQuit, this, &SessionKeeper::keepNow);
}

SessionKeeper::~SessionKeeper() {
    // The writer ends with the write it is doing; one waiting behind it is written here.
    m_writer.reset();
    if (m_written < m_handed) writeSession(m_newest);
}

QString SessionKeeper::folder() {
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (state.isEmpty() || QDir::isRelativePath(state)) state = QDir::homePath() + QStringLiteral("/.local/state");
    return QDir(state).filePath(QStringLiteral("korvesta"));
}

QString SessionKeeper::currentSession() { return QDir(folder()).filePath(QStringLiteral("session.korvesta")); }

QString SessionKeeper::previousSession() { return QDir(folder()).filePath(QStringLiteral("previous.korvesta")); }

void SessionKeeper::startRun() {
    if (!QFile::exists(currentSession())) return;
    QFile::remove(previousSession());
    QFile::rename(currentSession(), previousSession());
}

void SessionKeeper::changed() {
    if (m_waiting) return;
    m_waiting = true;
    QTimer::singleShot(0, this, [this] {
        m_waiting = false;
        hand(lessonJson(m_window.lesson()));
    });
}

void SessionKeeper::hand(QByteArray lesson) {
    std::uint64_t number;
    {
        const std::lock_guard lock(m_mutex);
        number = ++m_handed;
        m_newest = lesson;
    }
    // Only the newest waiting write runs; one older than what was written is dropped.
    m_writer->post([this, number, lesson = std::move(lesson)] {
        const std::lock_guard lock(m_mutex);
        if (number <= m_written) return;
        writeSession(lesson);
        m_written = number;
    });
}

void SessionKeeper::keepNow() {
    if (m_window.busy()) return;  // the operation's end keeps it
    m_waiting = false;
    const QByteArray lesson = lessonJson(m_window.lesson());
    const std::lock_guard lock(m_mutex);
    writeSession(lesson);
    m_written = ++m_handed;
}

}  // namespace korvesta
