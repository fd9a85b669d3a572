#pragma once

#include <QString>
#include <optional>

class QFileDialog;
class QGroupBox;
class QPrintDialog;

namespace korvesta {

// What the menu's commands on files share: their dialogs, and what they say
// when a file could not be written, read or printed.

// Sets up one of the program's file dialogs, Qt's own in Arabic, to save (it asks
// before replacing nothing: the program asks itself) or to open an existing file.
void prepareFileDialog(QFileDialog& dialog, const QString& name, bool save, const QString& typeLabel);
// A group of the print's own options, named, in sight above the print dialog's
// buttons, or on a page of the dialog's options where its layout is not a column.
QGroupBox* addOptions(QPrintDialog& dialog, const QString& title, const QString& name);
// What makes the name of path unusable, if anything: a space at its end or just before its
// extension, which the user hardly meant and cannot see, or more bytes than the file system
// of its folder takes in a name.
[[nodiscard]] std::optional<QString> nameProblem(const QString& path);
// What the user is told when the picture or the lesson could not be saved at
// path, opened or printed there, for why: the file named, and whether a file
// already there was left as it was.
[[nodiscard]] QString notSaved(const QString& path, const QString& why);
[[nodiscard]] QString notOpened(const QString& path, const QString& why);
[[nodiscard]] QString lessonNotSaved(const QString& path, const QString& why);
// The file dialogs' filter of lessons.
[[nodiscard]] QString lessonFilter();
[[nodiscard]] QString notPrinted(const QString& path, const QString& why);
// Whether the file at path is a whole PDF: it ends with the trailer, and the offset of the
// cross-reference table written there points at that table. A write that failed anywhere,
// or stopped, leaves the file short of its trailer or the table away from its offset.
[[nodiscard]] bool isCompletePdf(const QString& path);
// Whether path names an SVG file.
[[nodiscard]] bool isSvg(const QString& path);

}  // namespace korvesta
