#pragma once

#include <QImage>
#include <QKeyCombination>
#include <QObject>
#include <QRect>
#include <QString>
#include <array>
#include <optional>
#include <string_view>

class QPrinter;

namespace korvesta {

class MainWindow;

// The commands of the drawing area's context menu, each with its shortcut.
enum class PictureCommand { copy, save, print, keyFeatures, valueTable, help };
struct PictureCommandSpec {
    PictureCommand command;
    std::string_view text;  // the menu entry, in Arabic
    QKeyCombination key;    // works wherever the focus is in the window; a box keeps Ctrl+C for its text
    std::string_view what;  // what the command does, in Arabic, for the help
};
extern const std::array<PictureCommandSpec, 6> pictureCommands;

// What the window offers around its picture: copying it to the clipboard,
// saving it as an image file and printing it, from the drawing area's context
// menu or by shortcut, and the help. Nothing here draws into the retained picture.
class PictureActions : public QObject {
    Q_OBJECT

public:
    // Installs everything on window, whose child it becomes.
    explicit PictureActions(MainWindow& window);

    // The free area as shown, in device pixels, with the device pixel ratio set.
    [[nodiscard]] QImage picture() const;

    void copy();
    void save();   // asks where, then saves; a failure is shown in Arabic
    void print();  // asks for a printer, then prints
    void showHelp();

    // Writes image to path in the format its extension names (png, jpg or jpeg,
    // bmp), replacing the file only once the new one is complete. The Arabic
    // message naming the file, if it could not be written.
    [[nodiscard]] static std::optional<QString> saveImage(const QImage& image, const QString& path);
    // Prints image centred on the page, as large as the page allows with its
    // aspect ratio kept, under a title line. The Arabic message naming the printer
    // or the file, if it could not print.
    [[nodiscard]] static std::optional<QString> printImage(const QImage& image, QPrinter& printer);
    // The title line of a print: the program's name and today's date.
    [[nodiscard]] static QString printTitle();
    // The name the save dialog proposes, korvesta-YYYYMMDD-HHMMSS.png at this moment.
    [[nodiscard]] static QString proposedFileName();
    // Where the save dialog opens: the Pictures folder, else the home folder.
    [[nodiscard]] static QString proposedFolder();

private:
    void createActions();
    [[nodiscard]] bool confirmReplace(const QString& path);
    void report(const QString& message);

    MainWindow& m_window;
};

}  // namespace korvesta
