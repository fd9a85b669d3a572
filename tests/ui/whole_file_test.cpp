// Files written whole, and the hidden files that a print writes beside its target: what
// earlier runs left of those is removed, and nothing else.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "ui/features/picture_actions.h"
#include "ui/output/whole_file.h"

namespace korvesta {
namespace {

// Prints a page with a square to path as the print command prints it.
std::optional<QString> printPdf(const QString& path) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    return PictureActions::printWith(printer, [](QPrinter& on) {
        QPainter painter;
        if (!painter.begin(&on)) return false;
        painter.fillRect(QRect(0, 0, 100, 100), Qt::black);
        return painter.end();
    });
}

// Sets the time path (a link itself, not what it points at) was last written, as touch -d does.
bool setWritten(const QString& path, const QDateTime& when) {
    const timespec time{static_cast<time_t>(when.toSecsSinceEpoch()), 0};
    const timespec times[] = {time, time};
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW) == 0;
}

bool makeFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("leftover") == 8;
}

// The names in folder, in order, each on a line.
std::string entries(const QString& folder) {
    return QDir(folder)
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name)
        .join('\n')
        .toStdString();
}

TEST(PartFileTest, ThePdfRemovesTheProgramsOwnLeftoversOfEarlierRunsAndNothingElse) {
    QTemporaryDir dir, elsewhere;
    const QDateTime earlier = QDateTime::currentDateTime().addSecs(-3600);
    enum class Kind { old, newer, held, folder, link };
    const struct {
        const char* name;
        Kind kind;
        bool removed;
    } cases[] = {
        {".korvesta-0123abcd.part", Kind::old, true},     {".korvesta-ffffffff.part", Kind::old, true},
        {".korvesta-0123abc.part", Kind::old, false},     {".korvesta-0123abcde.part", Kind::old, false},
        {".korvesta-0123ABCD.part", Kind::old, false},    {".korvesta-0123abcg.part", Kind::old, false},
        {"korvesta-0123abcd.part", Kind::old, false},     {".plotter-0123abcd.part", Kind::old, false},
        {".korvesta-0123abcd.pdf", Kind::old, false},     {".korvesta-0123abcd.part~", Kind::old, false},
        {".korvesta-10000000.part", Kind::newer, false},  {".korvesta-20000000.part", Kind::held, false},
        {".korvesta-30000000.part", Kind::folder, false}, {".korvesta-40000000.part", Kind::link, false},
    };
    const QString target = elsewhere.filePath("lesson.txt");
    ASSERT_TRUE(makeFile(target) && setWritten(target, earlier));
    std::vector<int> locks;
    QStringList kept{"plot.pdf"};
    for (const auto& c : cases) {
        const QString path = dir.filePath(c.name);
        switch (c.kind) {
        case Kind::folder: ASSERT_TRUE(QDir(dir.path()).mkdir(c.name)); break;
        case Kind::link: ASSERT_TRUE(QFile::link(target, path)); break;
        default: ASSERT_TRUE(makeFile(path)) << c.name;
        }
        if (c.kind != Kind::newer) {
            ASSERT_TRUE(setWritten(path, earlier)) << c.name;
        }
        if (c.kind == Kind::held) {
            locks.push_back(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC));
            ASSERT_EQ(::flock(locks.back(), LOCK_EX | LOCK_NB), 0);
        }
        if (!c.removed) kept << c.name;
    }
    ASSERT_EQ(printPdf(dir.filePath("plot.pdf")), std::nullopt);
    kept.sort();
    EXPECT_EQ(entries(dir.path()), kept.join('\n').toStdString());
    EXPECT_TRUE(QFileInfo(dir.filePath(".korvesta-40000000.part")).isSymLink());
    EXPECT_TRUE(QFileInfo(target).isFile());
    for (const int lock : locks) ::close(lock);
}

// The hidden file of another run, which it holds until it is killed, or an empty path.
QString heldBeside(QProcess& run, const QString& target) {
    run.start(KORVESTA_PART_HOLDER, {target});
    while (!run.canReadLine())
        if (!run.waitForReadyRead(30000)) return {};
    return QString::fromLocal8Bit(run.readLine().trimmed());
}

// Each run starts after the file of the one before it is made, so that file is an earlier
// run's: only its lock keeps it while that run lives.
TEST(PartFileTest, AnotherRunsFileIsKeptWhileItRunsAndRemovedByTheNextRunOnceKilled) {
    QTemporaryDir dir;
    const QString target = dir.filePath("plot.pdf");
    QProcess first, second, third;
    const QString killed = heldBeside(first, target);
    ASSERT_FALSE(killed.isEmpty());
    const QString running = heldBeside(second, target);
    ASSERT_FALSE(running.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(killed));
    first.kill();
    ASSERT_TRUE(first.waitForFinished());
    ASSERT_FALSE(heldBeside(third, target).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(killed));
    EXPECT_TRUE(QFileInfo::exists(running));
    for (QProcess* run : {&second, &third}) {
        run->kill();
        run->waitForFinished();
    }
}

TEST(WholeFileTest, AFailedWriteLeavesTheFileAsItWasAndIsToldInTheCallersWords) {
    QTemporaryDir dir;
    const QString path = dir.filePath("session.json");
    const QString words = QStringLiteral("لم تُحفظ الجلسة");
    const auto said = [&words](const QString& file, const QString& why) { return words + file + why; };
    const auto written = [](const QByteArray& text) {
        return [text](QIODevice& file) { return file.write(text) == text.size(); };
    };
    ASSERT_EQ(writeWhole(path, written("old"), said), std::nullopt);
    EXPECT_NE(writeWhole(
                  path, [](QIODevice& file) { return file.write("half") < 0; }, said),
              std::nullopt);
    const QString missing = dir.filePath("gone/session.json");
    EXPECT_EQ(writeWhole(missing, written("new"), said), said(missing, "المجلد الذي يحويه غير موجود"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "old");
    EXPECT_EQ(entries(dir.path()), "session.json");
}

}  // namespace
}  // namespace korvesta
