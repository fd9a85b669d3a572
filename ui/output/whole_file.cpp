#include "ui/output/whole_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QStorageInfo>
#include <algorithm>
#include <array>
#include <cerrno>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include "ui/texts/text.h"

namespace korvesta {

namespace {

// Why a file could not be written, told by its folder and the file system that holds the
// folder, since the device's error seldom says: the first cause that holds, the last always.
struct Place {
    QFileInfo file;
    QFileInfo folder;
    QStorageInfo storage;
    QFileDevice::FileError error;
};
struct WriteFailure {
    bool (*holds)(const Place&);
    std::string_view words;
};
const std::array<WriteFailure, 7> writeFailures{{
    {[](const Place& p) { return !p.folder.isDir(); },
     QT_TRANSLATE_NOOP("PictureFiles", "المجلد الذي يحويه غير موجود")},
    {[](const Place& p) { return p.file.isDir(); }, QT_TRANSLATE_NOOP("PictureFiles", "يوجد مجلد بهذا الاسم")},
    {[](const Place& p) { return p.storage.isReadOnly(); },
     QT_TRANSLATE_NOOP("PictureFiles", "القرص الذي يحويه للقراءة فقط")},
    {[](const Place& p) { return p.error == QFileDevice::ResourceError; },
     QT_TRANSLATE_NOOP("PictureFiles", "لا مساحة كافية على القرص")},
    {[](const Place& p) { return !p.folder.isWritable(); },
     QT_TRANSLATE_NOOP("PictureFiles", "لا يُسمح بالكتابة في هذا المجلد")},
    // A write that ran out of room leaves less than a block free behind it.
    {[](const Place& p) { return p.storage.isValid() && p.storage.bytesAvailable() < p.storage.blockSize(); },
     QT_TRANSLATE_NOOP("PictureFiles", "لا مساحة كافية على القرص")},
    {[](const Place&) { return true; }, QT_TRANSLATE_NOOP("PictureFiles", "تعذّرت الكتابة فيه")},
}};

// The name of a file beside a target: the prefix, 8 lowercase hex digits, the suffix.
constexpr std::string_view partPrefix = ".korvesta-";
constexpr std::string_view partSuffix = ".part";
constexpr int partDigits = 8;

bool isPartName(std::string_view name) {
    if (name.size() != partPrefix.size() + std::size_t{partDigits} + partSuffix.size() ||
        !name.starts_with(partPrefix) || !name.ends_with(partSuffix))
        return false;
    return std::ranges::all_of(name.substr(partPrefix.size(), std::size_t{partDigits}),
                               [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// When this run began, taken as the program is loaded, before it makes a file of its own.
// Only a file last written before then is taken for a leftover: one written since may be
// written still by something that takes no lock, such as an older version of the program.
const timespec runStart = [] {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return now;
}();

bool writtenBeforeTheRun(const struct stat& file) {
    return file.st_mtim.tv_sec < runStart.tv_sec ||
           (file.st_mtim.tv_sec == runStart.tv_sec && file.st_mtim.tv_nsec < runStart.tv_nsec);
}

// Removes name from the folder open as folder if it is a leftover of the program's: a
// regular file, no link (never followed), last written before this run and locked by no
// one, since every run holds the lock on its own for as long as it writes it.
void removeIfLeftover(int folder, const char* name) {
    // Not blocking, were it a pipe of the same name.
    const int descriptor = ::openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) return;
    struct stat opened {};
    struct stat named {};
    // Locked, and the name still that file, not one put in its place meanwhile.
    if (::fstat(descriptor, &opened) == 0 && S_ISREG(opened.st_mode) && writtenBeforeTheRun(opened) &&
        ::flock(descriptor, LOCK_EX | LOCK_NB) == 0 && ::fstatat(folder, name, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
        named.st_dev == opened.st_dev && named.st_ino == opened.st_ino)
        ::unlinkat(folder, name, 0);
    ::close(descriptor);
}

void removeLeftovers(const QDir& folder) {
    DIR* entries = ::opendir(QFile::encodeName(folder.absolutePath()).constData());
    if (!entries) return;
    while (const dirent* entry = ::readdir(entries))
        if (isPartName(entry->d_name)) removeIfLeftover(::dirfd(entries), entry->d_name);
    ::closedir(entries);
}

}  // namespace

QString whyNotWritten(const QString& path, QFileDevice::FileError error) {
    const QFileInfo file(path);
    const Place place{file, QFileInfo(file.absolutePath()), QStorageInfo(file.absolutePath()), error};
    return translated("PictureFiles", std::ranges::find_if(writeFailures, [&](const WriteFailure& f) {
                                          return f.holds(place);
                                      })->words);
}

std::optional<QString> writeWhole(const QString& path, const std::function<bool(QIODevice&)>& write,
                                  const NotWrittenMessage& failed) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return failed(path, whyNotWritten(path, file.error()));
    // The writer writes into the file's buffer, so a write that failed shows only in the
    // file's error, and the commit would put the short file in the place of the old one.
    const bool encoded = write(file);
    if (!encoded || !file.flush() || file.error() != QFileDevice::NoError) {
        const QString why = file.error() == QFileDevice::NoError
                                ? QCoreApplication::translate("PictureFiles", "تعذّر تحويل الرسم إلى هذا النوع من الصور")
                                : whyNotWritten(path, file.error());
        file.cancelWriting();
        return failed(path, why);
    }
    if (!file.commit()) return failed(path, whyNotWritten(path, file.error()));
    return std::nullopt;
}

PartFile::PartFile(PartFile&& other) noexcept
    : m_path(std::move(other.m_path)), m_descriptor(std::exchange(other.m_descriptor, -1)) {}

PartFile::~PartFile() {
    if (m_descriptor >= 0) ::close(m_descriptor);
}

std::optional<PartFile> newFileBeside(const QString& path) {
    const QDir folder = QFileInfo(path).absoluteDir();
    removeLeftovers(folder);
    for (int attempt = 0; attempt < 8; ++attempt) {
        const QString digits =
            QStringLiteral("%1").arg(QRandomGenerator::global()->generate(), partDigits, 16, QLatin1Char('0'));
        const QString name = folder.filePath(toQString(partPrefix) + digits + toQString(partSuffix));
        const int descriptor =
            ::open(QFile::encodeName(name).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor >= 0) {
            // Where the file system keeps no locks, no cleanup can take one either, and it
            // leaves the file alone.
            ::flock(descriptor, LOCK_EX | LOCK_NB);
            return PartFile(name, descriptor);
        }
        if (errno != EEXIST) break;
    }
    return std::nullopt;
}

}  // namespace korvesta
