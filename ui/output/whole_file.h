#pragma once

#include <QFileDevice>
#include <QString>
#include <functional>
#include <optional>

class QIODevice;

namespace korvesta {

// The Arabic message for the user that names the file at path, not written, and says why.
using NotWrittenMessage = std::function<QString(const QString& path, const QString& why)>;

// Why the file at path could not be written, in Arabic, told by its folder and the file
// system that holds the folder, since error seldom says.
[[nodiscard]] QString whyNotWritten(const QString& path, QFileDevice::FileError error);

// Writes path through write, replacing the file only once the new one is complete, so
// that a full disk or a failed write leaves the old file as it was. The message made by
// failed, if it could not be written.
[[nodiscard]] std::optional<QString> writeWhole(const QString& path, const std::function<bool(QIODevice&)>& write,
                                                const NotWrittenMessage& failed);

// A new empty file of the program's own beside another, held locked (flock) on a
// descriptor that stays open for as long as this lives, so that the cleanup of another
// run leaves it alone while something writes it by its name. Its end releases the lock
// only: whoever made it renames or removes the file first.
class PartFile {
public:
    PartFile(PartFile&& other) noexcept;
    PartFile& operator=(PartFile&&) = delete;
    ~PartFile();

    [[nodiscard]] const QString& path() const { return m_path; }

private:
    friend std::optional<PartFile> newFileBeside(const QString& path);
    PartFile(QString path, int descriptor) : m_path(std::move(path)), m_descriptor(descriptor) {}

    QString m_path;
    int m_descriptor = -1;
};

// A new empty file in the folder of path, under a short hidden name of its own
// (".korvesta-" and 8 lowercase hex digits, ".part"), with the permissions that a new file
// there gets. Its extension is no ".pdf", which would switch a printer to its own PDF
// output. It first removes from the folder the program's own such files that earlier runs
// left behind. None where the folder takes no new file.
[[nodiscard]] std::optional<PartFile> newFileBeside(const QString& path);

}  // namespace korvesta
