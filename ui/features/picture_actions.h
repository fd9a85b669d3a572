#pragma once

#include <QImage>
#include <QKeyCombination>
#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QRect>
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <string_view>

class QAction;
#include "ui/menu/commands.h"
#include "ui/output/picture_render.h"

class QFileDialog;
class QPrinter;

namespace korvesta {

class MainWindow;

// What the window offers around its picture: undoing and redoing what was
// drawn, copying it to the clipboard, saving it as an image file and printing
// it, from the drawing area's context menu or by shortcut, and the help.
// Nothing here draws into the retained picture; what is saved or printed is
// drawn again from the scene at its own resolution.
class PictureActions : public QObject {
    Q_OBJECT

public:
    // Installs everything on window, whose child it becomes.
    explicit PictureActions(MainWindow& window);

    // The free area as shown with the numbers on the axes, in device pixels, with
    // the device pixel ratio set.
    [[nodiscard]] QImage picture() const;
    // What the free area shows, to be drawn again from the scene.
    [[nodiscard]] PictureSource source() const;

    void copy();
    void save();                               // asks where and in which type, then saves; a failure is shown
    void print();                              // asks for a printer and the print's options, then prints
    void printWorksheet();                     // asks for a printer and the worksheet's page, then prints it
    void saveLesson();                         // asks where, then saves the lesson; a failure is shown
    void openLesson();                         // asks which lesson, then opens it; a refusal is shown
    void openLessonFile(const QString& path);  // opens the lesson at path; a refusal is shown
    void restoreSession();                     // opens what the run before kept; a refusal is shown
    void showHelp();
    void showAbout();  // the program's name, version and licence

    // Saves the picture of source to path in the type its extension names: svg, or
    // an image (png, jpg or jpeg, bmp) at scale device pixels per logical pixel.
    // The message naming the file, if it could not be written.
    [[nodiscard]] static std::optional<QString> savePicture(const PictureSource& source, const QString& path,
                                                            double scale);
    // Writes image to path in the format its extension names (png, jpg or jpeg at
    // quality 95, bmp), replacing the file only once the new one is complete. The
    // message naming the file, if it could not be written.
    [[nodiscard]] static std::optional<QString> saveImage(const QImage& image, const QString& path);
    // Writes the lesson to path, replacing the file only once the new one is
    // complete. The message naming the file, if it could not be written.
    [[nodiscard]] static std::optional<QString> writeLesson(const MainWindow& window, const QString& path);
    // Reads the lesson at path and puts it in the window. The message naming
    // the file, if it could not be read or holds no lesson this program opens; the
    // window is left as it was then.
    [[nodiscard]] static std::optional<QString> readLesson(MainWindow& window, const QString& path);
    // Prints the page of source (paintPage) on printer. The message naming the
    // printer or the file, if it could not print.
    [[nodiscard]] static std::optional<QString> printPicture(const PictureSource& source, QPrinter& printer,
                                                             PrintOptions options);
    // Prints what paint paints on the printer it is given; a PDF file goes to a file of
    // its own beside the target first and takes its place only when it is whole. The
    // message naming the printer or the file, if it could not print.
    [[nodiscard]] static std::optional<QString> printWith(QPrinter& printer,
                                                          const std::function<bool(QPrinter&)>& paint);
    // The title line of a print: the program's name and today's date.
    [[nodiscard]] static QString printTitle();
    // The name the save dialog proposes, korvesta-YYYYMMDD-HHMMSS.png at this moment.
    [[nodiscard]] static QString proposedFileName();
    // Where the save dialog opens: the folder a picture was last saved in, while
    // it is there, else the Pictures folder, else the home folder.
    [[nodiscard]] static QString proposedFolder();

signals:
    // Another language was chosen in the menu and is in use: the window has written
    // its panel again, and the rest of its texts take the language once whoever owns
    // the window builds it again.
    void languageChanged();

private:
    void createActions();
    // The notation's and the language's submenus of the drawing area's menu.
    void addNotationChoices();
    void addRemoveCurve();
    [[nodiscard]] bool confirmReplace(const QString& path);
    // The file chosen in dialog, run again until one is (a dialog to save asks
    // before it takes a file that exists); none once it is cancelled.
    [[nodiscard]] std::optional<QString> chosenFile(QFileDialog& dialog);
    void report(const QString& message);

    MainWindow& m_window;
    QAction* m_undo = nullptr;
    QAction* m_redo = nullptr;
    PrintOptions m_printOptions;                   // as last chosen, for the next print
    Worksheet m_worksheet = Worksheet::blankGrid;  // the worksheet's page last chosen
};

}  // namespace korvesta
