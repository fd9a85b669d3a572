// What the window offers around its picture: the coordinate readout, copying,
// saving and printing, the help and the tooltips.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDate>
#include <QDirIterator>
#include <QFileDialog>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextList>
#include <QThread>
#include <QTranslator>
#include <cerrno>
#include <climits>
#include <cstring>
#include <functional>
#include <map>
#include <sys/mount.h>
#include <unistd.h>

#include "tests/ui/dialog_script.h"
#include "tests/ui/noise_picture.h"
#include "tests/ui/window_fixture.h"
#include "ui/features/features.h"
#include "ui/features/help_window.h"
#include "ui/features/picture_actions.h"
#include "ui/features/version.h"
#include "ui/menu/user_settings.h"
#include "ui/output/lesson_file.h"
#include "ui/overlays/coordinate_readout.h"
#include "ui/reading/value_at_dialog.h"
#include "ui/reading/value_table_window.h"
#include "ui/teaching/challenge_view.h"
#include "ui/window/main_window.h"

namespace korvesta {
namespace {

// qRgb sets alpha to 255, and QImage::pixel() returns the same for an opaque format, so these
// constants can be compared with pixels directly.
const QRgb black = qRgb(0, 0, 0);
const QRgb yellow = qRgb(255, 255, 0);  // the back colour after one press of the background button

// The readout without the marks that keep its numbers left to right.
QString plain(QString text) {
    text.remove(QChar(0x2066));
    text.remove(QChar(0x2069));
    text.remove(QChar(0x2067));
    text.remove(QChar(0x2068));
    return text;
}

// Looks through all descendants of the dialog for an exact match of the text and gives the first
// one, or nullptr if there is none, so callers must check before they click.
QPushButton* buttonWithText(QWidget* dialog, const QString& text) {
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
        if (button->text() == text) return button;
    return nullptr;
}

// The files under folder, hidden ones too, by their paths relative to it.
QStringList filesUnder(const QString& folder) {
    QStringList files;
    // Only files are listed, never folders: a test that creates an empty folder still gets an
    // empty list back. Hidden files are included so that a temporary file left behind by a save is
    // noticed.
    QDirIterator walk(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (walk.hasNext()) files << QDir(folder).relativeFilePath(walk.next());
    // QDirIterator promises no order, while the tests compare the result with fixed lists.
    files.sort();
    return files;
}

// Every file in folder with its bytes.
std::map<QString, QByteArray> contents(const QString& folder) {
    std::map<QString, QByteArray> files;
    for (const QString& name : filesUnder(folder)) {
        QFile file(QDir(folder).filePath(name));
        // A file that cannot be opened keeps its entry under a marker text, so a comparison of two
        // snapshots still sees that the file exists.
        files[name] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
    }
    return files;
}

// Prints picture to the PDF file path.
std::optional<QString> printToPdf(const PictureSource& picture, const QString& path) {
    // The result follows the convention of the save functions: std::nullopt on success, otherwise
    // the message for the user.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    return PictureActions::printPicture(picture, printer, {});
}

// Gives each test a window with the features attached and borrowed pointers to two of them. Both
// are found among the window's children, so the fixture must not delete them.
class FeaturesTest : public test::WindowTest {
protected:
    void SetUp() override {
        // Set before the base class's set-up, so that whatever runs there already writes Western
        // digits and a decimal point. Tests that want another locale change it afterwards.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        WindowTest::SetUp();
        QApplication::setActiveWindow(&window);
        // Qt drops a move to where the pointer already is: start every test from the panel.
        QTest::mouseMove(control("Picture1"), QPoint(5, 5));
        // A failed ASSERT here makes GoogleTest leave out the test body, so the tests can use both
        // pointers without checking them again.
        actions = window.findChild<PictureActions*>();
        ASSERT_NE(actions, nullptr);
        readout = window.findChild<CoordinateReadout*>();
        ASSERT_NE(readout, nullptr);
    }
    // The default locale belongs to the whole process. Without this, a test that sets Arabic would
    // pass its digits on to the tests that run after it.
    void TearDown() override { QLocale::setDefault(QLocale::system()); }

    // Sends the key to the widget that has the focus, or to the window if none has. This matters
    // for keys such as Ctrl+C, which a line edit may claim for itself before a command of the
    // window sees them.
    void press(QKeyCombination key) {
        QApplication::setActiveWindow(&window);  // as the window manager does once a dialog has closed
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &window;
        QTest::keyClick(target, key.key(), key.keyboardModifiers());
    }
    // The free area of the canvas as shown, beside the panel.
    QImage freeAreaOfCanvas() { return window.canvas().image().copy(window.freeArea()); }

    PictureActions* actions = nullptr;
    CoordinateReadout* readout = nullptr;
};

TEST_F(FeaturesTest, CanvasMapsPixelsToTheViewAndHandsOutWhatItShows) {
    // The view centred on (0, 0): x from -10 to 5 across the designed view, y from 5 to -5 down it.
    const QSize view = window.canvas().viewSize();
    EXPECT_EQ(view, test::designedClientArea().size());
    // Half the width and a quarter of the height: x = -10 + 15 · 0.5 = -2.5 and y = 5 - 10 · 0.25
    // = 2.5. The two fractions differ so that swapped axes or an upside-down y would show.
    const QPointF user = window.canvas().userAt(QPointF(view.width() / 2.0, view.height() / 4.0));
    EXPECT_NEAR(user.x(), -2.5, 1e-9);
    EXPECT_NEAR(user.y(), 2.5, 1e-9);
    // The free area lies right of the panel, as high as the window.
    const int panelRight = test::designedRect(specOf("Picture1")).right() + 1;
    const QRect free = window.freeArea();
    EXPECT_EQ(free, QRect(panelRight, 0, view.width() - panelRight, view.height()));
    click("Command1");
    const QImage part = window.canvas().picture(free);
    EXPECT_EQ(part.size(), free.size());
    // The comparison in the next line copies pixels of the canvas image by widget coordinates,
    // which agree only when one widget unit is one image pixel.
    EXPECT_EQ(part.devicePixelRatio(), 1.0);
    EXPECT_EQ(part, freeAreaOfCanvas());
    // pixelOf counts from the corner of the canvas and the part begins at the free area's corner,
    // so that corner is subtracted.
    EXPECT_EQ(part.pixel(pixelOf(0, 0) - free.topLeft()), black);  // the vertex of y = x²
    // The rectangle starts 96 columns and 76 rows before the far corner of the view and is 200 by
    // 200, so just 96 by 76 of it lies on the widget.
    const QRect beyond(QPoint(view.width() - 96, view.height() - 76), QSize(200, 200));
    EXPECT_EQ(window.canvas().picture(beyond).size(), QSize(96, 76));  // clipped to the widget
}

TEST_F(FeaturesTest, ReadoutFollowsThePointerOverTheFreeAreaOnly) {
    Canvas& canvas = window.canvas();
    const QRect free = window.freeArea();
    // The readout's numbers, to a pixel and the rounding of the text: 15 units of
    // x span the view's width, 10 of y its height.
    const QRegularExpression numbers(QStringLiteral("^س = (\\S+)   ص = (\\S+)$"));
    // One pixel in user units plus half of the last of two decimals. On a view 600 pixels wide,
    // for example, a pixel is 15 / 600 = 0.025 units and the tolerance 0.03.
    const double across = 15.0 / canvas.viewSize().width() + 0.005, down = 10.0 / canvas.viewSize().height() + 0.005;
    // Besides points in the middle, the list has pixels at the bottom left and top right of the
    // free area, where a label placed beside the pointer would run over the edge or the panel if
    // it were not moved back.
    for (const QPoint pixel : {pixelOf(2, 1), pixelOf(-2.5, 0), QPoint(free.left() + 3, free.bottom()),
                               QPoint(free.right(), free.top()), free.center()}) {
        SCOPED_TRACE(std::to_string(pixel.x()) + ", " + std::to_string(pixel.y()));
        QTest::mouseMove(&canvas, pixel);
        ASSERT_TRUE(readout->isVisible());
        const QRegularExpressionMatch read = numbers.match(plain(readout->text()));
        ASSERT_TRUE(read.hasMatch()) << readout->text().toStdString();
        EXPECT_NEAR(read.captured(1).toDouble(), -10 + 15.0 * pixel.x() / canvas.viewSize().width(), across);
        EXPECT_NEAR(read.captured(2).toDouble(), 5 - 10.0 * pixel.y() / canvas.viewSize().height(), down);
        EXPECT_FALSE(readout->geometry().intersects(control("Picture1")->geometry()));
        EXPECT_TRUE(free.contains(readout->geometry()));
        // Assistive tools must be told the same text as is shown, with the direction marks, so
        // this compares the raw text and not the plain one.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(readout);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->text(QAccessible::Name), readout->text());
    }
    // Moving onto the panel hides the readout, and moving back shows it again before the second
    // way of leaving is tried.
    QTest::mouseMove(control("Picture1"), QPoint(100, 300));
    EXPECT_FALSE(readout->isVisible());
    QTest::mouseMove(&canvas, free.center());
    ASSERT_TRUE(readout->isVisible());
    // The pointer can leave without a further mouse move, for example straight out of the window,
    // so the readout has to react to the Leave event alone.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&canvas, &leave);
    EXPECT_FALSE(readout->isVisible());
}

TEST_F(FeaturesTest, ReadoutWritesDigitsOfTheLocale) {
    const QLocale western(QLocale::English, QLocale::UnitedStates);
    EXPECT_EQ(plain(CoordinateReadout::textFor({2, 1}, western)), "س = 2.00   ص = 1.00");
    // Two rules of the format: -0.004 rounds to zero and must not appear as "-0.00", and 1234.5
    // gets its two decimals but no thousands separator.
    EXPECT_EQ(plain(CoordinateReadout::textFor({-0.004, 1234.5}, western)), "س = 0.00   ص = 1234.50");
    const QString arabic = plain(CoordinateReadout::textFor({2, 1.5}, QLocale(QLocale::Arabic, QLocale::Egypt)));
    EXPECT_TRUE(arabic.contains("٢٫٠٠")) << arabic.toStdString();
    EXPECT_TRUE(arabic.contains("١٫٥٠")) << arabic.toStdString();
    // Changed after the window was built with the US locale as default, so the check passes only
    // if the readout takes up the new default. QLocale() in the comparison stands for that same
    // default.
    QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
    const QPoint pixel = window.freeArea().center();
    QTest::mouseMove(&window.canvas(), pixel);
    const QString shown = plain(readout->text());
    EXPECT_EQ(shown, plain(CoordinateReadout::textFor(window.canvas().userAt(pixel), QLocale())));
    EXPECT_TRUE(shown.contains(QChar(0x066B))) << "the Arabic decimal separator: " << shown.toStdString();
}

TEST_F(FeaturesTest, CtrlCCopiesTheTextSelectedInABoxAndOtherwiseThePictureWithANotice) {
    click("Command1");
    QTest::mouseMove(&window.canvas(), window.freeArea().center());  // the readout shows, and is no part of the copy
    ASSERT_TRUE(readout->isVisible());
    auto* notice = window.findChild<QLabel*>("notice");
    ASSERT_NE(notice, nullptr);
    auto* box = static_cast<QLineEdit*>(control("a"));
    // Two cases without a selection: a button, and a box that has the focus but no selected text.
    // setFocus() without a reason does not select a line edit's text, as the Tab key would.
    for (QWidget* focus : {control("Command2"), static_cast<QWidget*>(box)}) {
        SCOPED_TRACE(focus->objectName().toStdString());
        // The clipboard is emptied and the notice hidden in each round, so that the first round's
        // results cannot satisfy the second.
        QGuiApplication::clipboard()->clear();
        notice->hide();
        focus->setFocus();
        press(Qt::CTRL | Qt::Key_C);
        const QImage copied = QGuiApplication::clipboard()->image();
        EXPECT_EQ(copied.size(), window.freeArea().size());
        // The clipboard may hand the image back in another pixel format, and images of different
        // formats do not compare equal, so it is converted first.
        EXPECT_EQ(copied.convertToFormat(QImage::Format_RGB32), freeAreaOfCanvas());
        EXPECT_TRUE(notice->isVisible());
        EXPECT_EQ(notice->text(), "نُسخ الرسم إلى الحافظة");
    }
    EXPECT_EQ(box->text(), "1");

    notice->hide();
    // Now the box has a selection, so the same key must copy the text, take the earlier picture
    // off the clipboard and leave the notice hidden.
    box->selectAll();
    press(Qt::CTRL | Qt::Key_C);
    EXPECT_FALSE(QGuiApplication::clipboard()->mimeData()->hasImage());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "1");
    EXPECT_FALSE(notice->isVisible());
}

// Run once more with QT_SCALE_FACTOR=2 (see tests/CMakeLists.txt).
TEST_F(FeaturesTest, CopyHasTheScreensPixelRatio) {
    click("Command1");
    const double ratio = window.devicePixelRatioF();
    actions->copy();
    const QImage copied = QGuiApplication::clipboard()->image();
    const QRect free = window.freeArea();
    // The copy is measured in device pixels. A free area 500 units wide gives 500 pixels at a
    // ratio of 1 and 1,000 at a ratio of 2.
    EXPECT_EQ(copied.size(), QSize(std::lround(free.width() * ratio), std::lround(free.height() * ratio)));
    // The canvas keeps its image in device pixels too, so the left edge of the free area is scaled
    // before cutting: an edge at 300 is column 600 at a ratio of 2. The top stays 0 because the
    // free area starts at the top of the window.
    const QImage& retained = window.canvas().image();
    EXPECT_EQ(copied.convertToFormat(QImage::Format_RGB32),
              retained.copy(QRect(QPoint(std::lround(free.left() * ratio), 0), copied.size())));
    // The picture for saving carries the ratio along, so its size in logical units is that of the
    // free area on every screen.
    const QImage saved = actions->picture();
    EXPECT_EQ(saved.devicePixelRatio(), ratio);
}

TEST_F(FeaturesTest, F6GoesToTheDrawingAreaAndBackAndShiftF10OpensItsMenuByKeyboard) {
    QApplication::setActiveWindow(&window);
    box("s")->setFocus();
    QTest::keyClick(&window, Qt::Key_F6);
    EXPECT_EQ(QApplication::focusWidget(), &window.canvas());
    QTest::keyClick(&window, Qt::Key_F6);
    EXPECT_EQ(QApplication::focusWidget(), box("s")) << "back to the box it left";
    // From a button, which has no menu of its own, and from the drawing area: the drawing area's menu.
    for (QWidget* from : {static_cast<QWidget*>(button("Command1")), static_cast<QWidget*>(&window.canvas())}) {
        from->setFocus();
        bool opened = false;
        test::DialogScript script({[&](QWidget* shown) {
            opened = shown->objectName() == "pictureMenu";
            shown->close();
        }});
        QTest::keyClick(&window, Qt::Key_F10, Qt::ShiftModifier);
        EXPECT_TRUE(opened) << from->objectName().toStdString();
    }
}

TEST_F(FeaturesTest, ContextMenuOfTheDrawingAreaOffersTheCommandsInArabic) {
    click("Command1");
    QGuiApplication::clipboard()->clear();
    QStringList texts;
    test::DialogScript script({[&](QWidget* shown) {
        auto* menu = qobject_cast<QMenu*>(shown);
        ASSERT_NE(menu, nullptr);
        for (QAction* action : menu->actions()) texts << action->text();
        EXPECT_EQ(menu->layoutDirection(), Qt::RightToLeft);
        for (QAction* action : menu->actions())
            if (action->text() == "نسخ الرسم")
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    }});
    // What a right click on the free area sends the canvas.
    const QPoint inFreeArea = window.freeArea().center();
    QContextMenuEvent request(QContextMenuEvent::Mouse, inFreeArea, window.canvas().mapToGlobal(inFreeArea));
    QApplication::sendEvent(&window.canvas(), &request);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(texts, QStringList({"تراجع",
                                  "إعادة",
                                  "",
                                  "نسخ الرسم",
                                  "حفظ الرسم كصورة…",
                                  "طباعة…",
                                  "ورقة عمل…",
                                  "",
                                  "حفظ الدرس",
                                  "فتح درس",
                                  "استعادة الرسم السابق",
                                  "",
                                  "خصائص الدالة",
                                  "جدول القيم",
                                  "قيمة عند س…",
                                  "",
                                  "تكبير",
                                  "تصغير",
                                  "العرض الأصلي",
                                  "",
                                  "الترميز",
                                  "اللغة / Language / Langue",
                                  "حذف منحنى",
                                  "شبكة تملأ العرض",
                                  "معاينة المنحنى أثناء الكتابة",
                                  "إظهار المنحنى السابق",
                                  "تحدٍّ: طابق المنحنى",
                                  "تحقق",
                                  "الحل",
                                  "توقّع الرأس قبل الرسم",
                                  "صوت المنحنى",
                                  "سماع المنحنى كله",
                                  "النطق",
                                  "",
                                  "مساعدة",
                                  "حول كورفيستا",
                                  "",
                                  "انهاء"}));
    ASSERT_TRUE(QGuiApplication::clipboard()->mimeData()->hasImage());
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), freeAreaOfCanvas());
}

TEST_F(FeaturesTest, SavedFileHasTheFormatOfItsExtension) {
    click("Command1");
    const QImage picture = actions->picture();
    QTemporaryDir dir;
    // The extension decides the format whatever its case, and a name without one becomes a PNG.
    // JPEG changes pixel values, so for it only the size is compared.
    const struct {
        const char* name;
        const char* format;
        bool lossless;
    } cases[] = {
        {"plot.png", "png", true}, {"plot.PNG", "png", true},   {"plot", "png", true},
        {"plot.bmp", "bmp", true}, {"plot.jpg", "jpeg", false}, {"plot.jpeg", "jpeg", false},
    };
    for (const auto& c : cases) {
        const QString path = dir.filePath(c.name);
        EXPECT_EQ(PictureActions::saveImage(picture, path), std::nullopt) << c.name;
        // The format is asked of the written file itself, so a file that merely had the right name
        // would not pass.
        QImageReader reader(path);
        EXPECT_EQ(reader.format(), c.format) << c.name;
        const QImage back = reader.read();
        EXPECT_EQ(back.size(), window.freeArea().size()) << c.name;
        if (c.lossless) {
            EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32), freeAreaOfCanvas()) << c.name;
        }
    }
}

TEST_F(FeaturesTest, FileThatCannotBeWrittenGivesAnArabicMessageNamingItAndTheCause) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.png"));
    struct Case {
        QString name;
        const char* cause;
    };
    // The name limit counts bytes, not characters. 252 letters and ".png" make 256 bytes, and 126
    // Arabic letters of two bytes each make 252 + 4 = 256 as well; both are one too many. The last
    // check of the test saves 251 + 4 = 255 bytes.
    std::vector<Case> cases{
        {"missing/plot.png", "المجلد الذي يحويه غير موجود"},
        {"folder.png", "يوجد مجلد بهذا الاسم"},
        {"plot.txt", "امتداد الملف لا يدل على نوع صورة معروف"},
        {"plot.png ", "مسافة"},
        {"plot .png", "مسافة"},  // what the dialog makes of "plot " with its default extension
        {QString(252, 'a') + ".png", "أطول مما يسمح به نظام الملفات"},
        {QString(126, QChar(0x628)) + ".png", "أطول مما يسمح به نظام الملفات"},  // 256 bytes in 130 characters
    };
    if (::geteuid() != 0) {  // the super-user may write anywhere
        ASSERT_TRUE(QDir(dir.path()).mkdir("locked"));
        // Read and execute let the folder be entered and listed, but no file can be created in it.
        ASSERT_TRUE(QFile::setPermissions(dir.filePath("locked"), QFile::ReadOwner | QFile::ExeOwner));
        cases.push_back({"locked/plot.png", "لا يُسمح بالكتابة في هذا المجلد"});
    }
    for (const Case& c : cases) {
        const QString path = dir.filePath(c.name);
        const std::optional<QString> failure = PictureActions::saveImage(actions->picture(), path);
        ASSERT_TRUE(failure.has_value()) << path.toStdString();
        // The message must hold the full path as it was given, including a trailing space, so that
        // the user can tell which file is meant.
        EXPECT_TRUE(failure->contains(path)) << failure->toStdString();
        EXPECT_TRUE(failure->contains(QString::fromUtf8(c.cause))) << failure->toStdString();
        EXPECT_TRUE(failure->startsWith("تعذّر") || failure->startsWith("لم يُحفظ")) << failure->toStdString();
    }
    // The two folders made above are still there but are not listed; what counts is that no
    // attempt left a file, not even an empty or hidden one.
    EXPECT_EQ(filesUnder(dir.path()), QStringList());
    // The longest name that the file system takes is saved.
    EXPECT_EQ(PictureActions::saveImage(actions->picture(), dir.filePath(QString(251, 'a') + ".png")), std::nullopt);
}

// Runs each test with a temporary folder as HOME and no XDG_CONFIG_HOME, so that pictures and
// settings go there and not into the account of whoever runs the tests. The window already exists
// when the variables change, so these tests rely on the folders being looked up at the time a
// dialog opens.
class SaveDialogTest : public FeaturesTest {
protected:
    void SetUp() override {
        FeaturesTest::SetUp();
        m_home = qgetenv("HOME");
        m_config = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", home.path().toLocal8Bit());
        qunsetenv("XDG_CONFIG_HOME");
    }
    void TearDown() override {
        // The environment is shared by the whole process, so the values saved in SetUp are put
        // back for the tests that follow.
        qputenv("HOME", m_home);
        qputenv("XDG_CONFIG_HOME", m_config);
        FeaturesTest::TearDown();
    }
    // Types path into the save dialog and accepts it.
    static test::DialogScript::Step choose(const QString& path) {
        // The step runs after choose() has returned, so it holds its own copy of the path.
        return [path](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            // This is the object name that Qt gives the name box of its own file dialog. A native
            // dialog of the desktop has no such child, so the step works only with Qt's.
            auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
            ASSERT_NE(name, nullptr);
            name->setText(path);
            // accept() is protected in QFileDialog but public in QDialog, hence the cast. The call
            // is virtual, so the file dialog's own handling still runs.
            static_cast<QDialog*>(dialog)->accept();
        };
    }
    static test::DialogScript::Step answer(const char* objectName, const char* button) {
        // Only the pointers are captured, so callers must pass strings that outlive the script,
        // such as literals.
        return [objectName, button](QWidget* modal) {
            EXPECT_EQ(modal->objectName(), objectName);
            QPushButton* target = buttonWithText(modal, QString::fromUtf8(button));
            ASSERT_NE(target, nullptr) << button;
            target->click();
        };
    }

    QTemporaryDir home;
    QByteArray m_home, m_config;
};

TEST_F(SaveDialogTest, OpensInPicturesOrHomeWithATimeStampedName) {
    // The order matters: the first round needs a home without the Pictures folder, and the second
    // creates it for good.
    for (const bool withPictures : {false, true}) {
        if (withPictures) {
            ASSERT_TRUE(QDir(home.path()).mkdir("Pictures"));
        }
        const QString expected = withPictures ? home.filePath("Pictures") : home.path();
        QString folder, name;
        test::DialogScript script({[&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            folder = dialog->directory().absolutePath();
            // value(0) gives an empty string if the dialog has nothing selected, so the pattern
            // check below fails instead of the program crashing.
            name = QFileInfo(dialog->selectedFiles().value(0)).fileName();
            EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
            dialog->reject();
        }});
        press(Qt::CTRL | Qt::Key_S);
        EXPECT_TRUE(script.done());
        EXPECT_EQ(folder, QDir(expected).absolutePath());
        EXPECT_TRUE(QRegularExpression("^korvesta-\\d{8}-\\d{6}\\.png$").match(name).hasMatch()) << name.toStdString();
    }
    EXPECT_EQ(filesUnder(home.path()), QStringList());  // cancelled: nothing written, no settings either
}

// The folder of the last picture saved is where the next save begins, in this
// run and the next, while it is there; a save that failed changes nothing.
TEST_F(SaveDialogTest, OpensWhereThePictureWasLastSaved) {
    ASSERT_TRUE(QDir(home.path()).mkpath("Pictures"));
    ASSERT_TRUE(QDir(home.path()).mkpath("lessons/week 1"));
    const QString folder = home.filePath("lessons/week 1");
    QString opened;
    // Notes the folder and cancels, so that looking at where the dialog opens does not itself save
    // anything or change the remembered folder.
    const auto openedIn = [&](QWidget* modal) {
        opened = qobject_cast<QFileDialog*>(modal)->directory().absolutePath();
        static_cast<QDialog*>(modal)->reject();
    };
    const auto saveDialogOpensIn = [&] {
        test::DialogScript script({openedIn});
        press(Qt::CTRL | Qt::Key_S);
        EXPECT_TRUE(script.done());
        return opened;
    };
    // Nothing has been saved yet, so the default folder is used.
    EXPECT_EQ(saveDialogOpensIn(), home.filePath("Pictures"));
    {
        test::DialogScript script({choose(folder + "/plot.png")});
        press(Qt::CTRL | Qt::Key_S);
        EXPECT_TRUE(script.done());
    }
    EXPECT_EQ(saveDialogOpensIn(), folder);
    EXPECT_EQ(UserSettings::filePath(), home.filePath(".config/korvesta/korvesta.conf"));
    QSettings kept(UserSettings::filePath(), QSettings::IniFormat);
    // One successful save leaves exactly one key, and the cancelled dialogs before and after it
    // add none.
    EXPECT_EQ(kept.allKeys(), QStringList({"pictures/lastFolder"}));
    EXPECT_EQ(kept.value("pictures/lastFolder").toString(), folder);
    {
        // Three dialogs follow one press of Ctrl+S: the save dialog, the message about the missing
        // folder, and the save dialog again, which is cancelled. The remembered folder must still
        // be the earlier one.
        test::DialogScript script({choose(home.filePath("missing/plot.png")),
                                   [](QWidget* modal) { static_cast<QMessageBox*>(modal)->accept(); },
                                   [](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); }});
        press(Qt::CTRL | Qt::Key_S);
        EXPECT_TRUE(script.done());
    }
    EXPECT_EQ(saveDialogOpensIn(), folder);
    // With the remembered folder gone, the dialog falls back to Pictures.
    ASSERT_TRUE(QDir(folder).removeRecursively());
    EXPECT_EQ(saveDialogOpensIn(), home.filePath("Pictures"));

    // The configuration folder the desktop names.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    EXPECT_EQ(UserSettings::filePath(), config.filePath("korvesta/korvesta.conf"));
    qunsetenv("XDG_CONFIG_HOME");
}

TEST_F(SaveDialogTest, ExistingFileIsReplacedOnlyAfterTheQuestion) {
    click("Command1");
    const QString path = home.filePath("plot.png");
    // Ten by ten pixels, a size the free area does not have, so the size alone tells the old file
    // from the new one.
    QImage old(10, 10, QImage::Format_RGB32);
    old.fill(Qt::red);
    ASSERT_TRUE(old.save(path));
    {
        // Declining the replacement leads back to the save dialog, which the third step has to
        // close. The inner scope ends this script before the second one starts.
        test::DialogScript script({choose(path), answer("replaceQuestion", "إلغاء"),
                                   [](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); }});
        control("a")->setFocus();  // Ctrl+S works from a box too
        press(Qt::CTRL | Qt::Key_S);
        EXPECT_TRUE(script.done());
        EXPECT_EQ(QImage(path).size(), QSize(10, 10));
    }
    test::DialogScript script({choose(path), answer("replaceQuestion", "استبدال")});
    press(Qt::CTRL | Qt::Key_S);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(QImage(path).convertToFormat(QImage::Format_RGB32), freeAreaOfCanvas());
    // The program's own settings, and none of the dialog's.
    EXPECT_EQ(filesUnder(home.path()), QStringList({".config/korvesta/korvesta.conf", "plot.png"}));
}

// A save that fails shows why, and then the dialog again, in the folder with the
// name and type that were chosen, for another try; the drawing stays.
TEST_F(SaveDialogTest, FailureIsShownAndTheDialogOpensAgainWhereItWas) {
    click("Command1");
    // Compared at the end, to show that the failed saves did not touch the drawing.
    const QImage before = window.canvas().image();
    ASSERT_TRUE(QDir(home.path()).mkdir("locked"));
    struct Case {
        QString folder, name;  // where the dialog is and the name typed into it
        const char* cause;
    };
    std::vector<Case> cases{
        {home.path(), "plot.xyz", "امتداد الملف لا يدل على نوع صورة معروف"},
        {home.path(), "missing/plot.png", "المجلد الذي يحويه غير موجود"},
    };
    if (::geteuid() != 0) {  // the super-user may write anywhere
        ASSERT_TRUE(QFile::setPermissions(home.filePath("locked"), QFile::ReadOwner | QFile::ExeOwner));
        cases.push_back({home.filePath("locked"), "plot.png", "لا يُسمح بالكتابة في هذا المجلد"});
    }
    const QString svg = "رسم متجه SVG (*.svg)";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        QString message, folder, name, filter;
        test::DialogScript script({[&](QWidget* modal) {
                                       auto* dialog = qobject_cast<QFileDialog*>(modal);
                                       ASSERT_NE(dialog, nullptr);
                                       // The dialog is moved to the folder first and only the name
                                       // is typed, so that folder and name can be checked
                                       // separately when it opens again.
                                       dialog->setDirectory(c.folder);
                                       // The cases named .png choose a filter other than the
                                       // preset one, so that a dialog which simply opened with its
                                       // defaults would fail; plot.xyz keeps the preset filter.
                                       if (c.name.endsWith(".png")) {
                                           dialog->selectNameFilter(svg);
                                           // Selecting a filter from code does not emit the signal
                                           // that a user's choice emits, so it is emitted here.
                                           // The name is typed afterwards, because a change of
                                           // filter can alter the extension of a name already in
                                           // the box.
                                           emit dialog->filterSelected(svg);
                                       }
                                       dialog->findChild<QLineEdit*>("fileNameEdit")->setText(c.name);
                                       static_cast<QDialog*>(dialog)->accept();
                                   },
                                   [&](QWidget* modal) {
                                       auto* box = qobject_cast<QMessageBox*>(modal);
                                       ASSERT_NE(box, nullptr);
                                       message = box->text();
                                       EXPECT_NE(buttonWithText(box, "حسنًا"), nullptr);
                                       box->accept();
                                   },
                                   [&](QWidget* modal) {
                                       auto* dialog = qobject_cast<QFileDialog*>(modal);
                                       ASSERT_NE(dialog, nullptr);
                                       folder = dialog->directory().absolutePath();
                                       name = dialog->findChild<QLineEdit*>("fileNameEdit")->text();
                                       filter = dialog->selectedNameFilter();
                                       dialog->reject();
                                   }});
        press(Qt::CTRL | Qt::Key_S);
        EXPECT_TRUE(script.done());
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.cause))) << message.toStdString();
        EXPECT_EQ(folder, QDir(c.folder).absolutePath());
        EXPECT_EQ(name, c.name);
        EXPECT_EQ(filter, c.name.endsWith(".png") ? svg : QString("صورة PNG بدقة الشاشة (*.png)"));
    }
    // Neither the drawing nor the disk may change; since no save succeeded, there is no settings
    // file either.
    EXPECT_EQ(window.canvas().image(), before);
    EXPECT_EQ(filesUnder(home.path()), QStringList());
}

TEST_F(SaveDialogTest, NameTheFileSystemCannotTakeIsExplainedInTheDialog) {
    click("Command1");
    QString tooLong, fine, space, message;
    test::DialogScript script({[&](QWidget* modal) {
                                   auto* name = modal->findChild<QLineEdit*>("fileNameEdit");
                                   auto* hint = modal->findChild<QLabel*>("nameProblem");
                                   // A plain ASSERT would return with the dialog still open and
                                   // the test would wait on it. This records the failure and
                                   // closes the dialog first.
                                   if (!name || !hint) {
                                       ADD_FAILURE() << "no name box or no hint in the dialog";
                                       static_cast<QDialog*>(modal)->reject();
                                       return;
                                   }
                                   // The dialog greys out its button for this name: only the hint says why.
                                   name->setText(QString(300, 'a') + ".png");
                                   // The label's text counts only while the label is visible. A
                                   // hidden one gives a null string, which compares equal to "" in
                                   // the check on the good name.
                                   tooLong = hint->isVisible() ? hint->text() : QString();
                                   name->setText("plot.png");
                                   fine = hint->isVisible() ? hint->text() : QString();
                                   name->setText("plot.png ");
                                   space = hint->isVisible() ? hint->text() : QString();
                                   // The name with the trailing space is warned about but can
                                   // still be accepted; the save then fails and the message box,
                                   // the next step, must give the same cause.
                                   static_cast<QDialog*>(modal)->accept();
                               },
                               [&](QWidget* modal) {
                                   message = static_cast<QMessageBox*>(modal)->text();
                                   static_cast<QDialog*>(modal)->accept();
                               },
                               [](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); }});
    press(Qt::CTRL | Qt::Key_S);
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(tooLong.contains("أطول مما يسمح به نظام الملفات")) << tooLong.toStdString();
    EXPECT_EQ(fine, "");
    EXPECT_TRUE(space.contains("مسافة")) << space.toStdString();
    EXPECT_TRUE(message.contains(home.filePath("plot.png "))) << message.toStdString();
    EXPECT_TRUE(message.contains("مسافة")) << message.toStdString();
    EXPECT_EQ(filesUnder(home.path()), QStringList());
}

// A file system of 64 KiB mounted for the test, holding existing.png and existing.pdf of
// 3,000 bytes each and filled to the last byte by the file fill. Skipped where mounting is
// not allowed.
class FullDiskTest : public SaveDialogTest {
protected:
    void SetUp() override {
        SaveDialogTest::SetUp();
        if (::mount("tmpfs", mountPoint(), "tmpfs", 0, "size=64k") != 0)
            GTEST_SKIP() << "no file system can be mounted here: " << std::strerror(errno);
        // Set directly after the mount succeeded, before any check that may end the set-up, so
        // that TearDown unmounts in those cases too.
        m_mounted = true;
        for (const char* name : {"existing.png", "existing.pdf"}) {
            QByteArray bytes(3000, Qt::Uninitialized);
            // 3,000 bytes are 750 values of four bytes, so the fill leaves no byte uninitialised.
            // A size that is not a multiple of four would.
            QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
            QFile file(disk.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        }
        QFile fill(disk.filePath("fill"));
        // Without buffering, write() itself meets the full disk and returns 0 or -1, which ends
        // the loop. A buffered file could accept the block into memory and report the lack of
        // space only later.
        ASSERT_TRUE(fill.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'x');
        while (fill.write(block) > 0) {
        }
        // The tests below depend on this: with some space left, a small file could still be
        // written and the expected failure would not come.
        ASSERT_EQ(QStorageInfo(disk.path()).bytesAvailable(), 0);
    }
    void TearDown() override {
        // MNT_DETACH takes the mount away even while something in it is still in use. It must be
        // gone before the fixture is destroyed, because the temporary folder then tries to delete
        // itself.
        if (m_mounted) ::umount2(mountPoint(), MNT_DETACH);
        SaveDialogTest::TearDown();
    }
    // Gives the path in the encoding of the file system. At the calls the temporary array lives
    // until the call has returned, so passing it as a plain pointer is valid there.
    [[nodiscard]] QByteArray mountPoint() const { return QFile::encodeName(disk.path()); }
    // Saves or prints the picture to the file name in the file system.
    std::optional<QString> write(bool print, const char* name) {
        const QString path = disk.filePath(name);
        return print ? printToPdf(actions->source(), path) : PictureActions::savePicture(actions->source(), path, 1);
    }

    QTemporaryDir disk;

private:
    bool m_mounted = false;
};

// The ways to write a picture, with and without a file already there: the first must keep the old
// file, the second must leave none behind. There is no existing.svg on the disk, so SVG is tried
// as a new file only.
const struct {
    bool print;
    const char* name;
} writesToTheDisk[] = {
    {false, "existing.png"}, {false, "new.png"}, {false, "new.svg"}, {true, "existing.pdf"}, {true, "new.pdf"}};

TEST_F(FullDiskTest, WriteThatDoesNotFitSaysSoAndLeavesEveryFileAsItWas) {
    click("Command1");
    // Taken once before the loop, as no round may change anything: each failed write is compared
    // with the same starting state. Hidden files are part of it, so a leftover temporary file
    // would be found.
    const std::map<QString, QByteArray> before = contents(disk.path());
    for (const auto& c : writesToTheDisk) {
        const std::optional<QString> failure = write(c.print, c.name);
        ASSERT_TRUE(failure.has_value()) << c.name;
        EXPECT_TRUE(failure->contains(disk.filePath(c.name))) << failure->toStdString();
        EXPECT_TRUE(failure->contains("لا مساحة كافية على القرص")) << failure->toStdString();
        EXPECT_TRUE(contents(disk.path()) == before) << c.name;  // byte for byte, and nothing new
    }
}

TEST_F(FullDiskTest, ReplacingThroughTheDialogSaysWhyAndKeepsTheOldFile) {
    click("Command1");
    const std::map<QString, QByteArray> before = contents(disk.path());
    const QString path = disk.filePath("existing.png");
    QString message;
    // Four steps: choose the file, agree to replace it, read the message, and cancel the save
    // dialog that opens again. Agreeing must not cost the old file when the new one does not fit.
    test::DialogScript script({choose(path), answer("replaceQuestion", "استبدال"),
                               [&](QWidget* modal) {
                                   message = static_cast<QMessageBox*>(modal)->text();
                                   static_cast<QDialog*>(modal)->accept();
                               },
                               [](QWidget* modal) {  // the save dialog again, after the failure
                                   EXPECT_NE(qobject_cast<QFileDialog*>(modal), nullptr);
                                   static_cast<QDialog*>(modal)->reject();
                               }});
    press(Qt::CTRL | Qt::Key_S);
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(message.contains(path)) << message.toStdString();
    EXPECT_TRUE(message.contains("لا مساحة كافية على القرص")) << message.toStdString();
    EXPECT_TRUE(contents(disk.path()) == before);
}

TEST_F(FullDiskTest, ReadOnlyFileSystemIsNamedAsSuch) {
    click("Command1");
    ASSERT_TRUE(QFile::remove(disk.filePath("fill")));  // room enough: only the mount forbids the write
    // A remount to read-only is refused while a file in it is open for writing, so the files
    // written in SetUp must be closed by now; they are, as each QFile there was local.
    ASSERT_EQ(::mount("tmpfs", mountPoint(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=64k"), 0) << std::strerror(errno);
    // Taken after fill was removed, so that its absence does not count as a change.
    const std::map<QString, QByteArray> before = contents(disk.path());
    for (const auto& c : writesToTheDisk) {
        const std::optional<QString> failure = write(c.print, c.name);
        ASSERT_TRUE(failure.has_value()) << c.name;
        EXPECT_TRUE(failure->contains(disk.filePath(c.name))) << failure->toStdString();
        EXPECT_TRUE(failure->contains("للقراءة فقط")) << failure->toStdString();
        // A read-only disk must not be reported as a full one; the two causes call for different
        // remedies.
        EXPECT_FALSE(failure->contains("مساحة") || failure->contains("ممتلئ")) << failure->toStdString();
        EXPECT_TRUE(contents(disk.path()) == before) << c.name;
    }
}

// Killed at any moment of a save or a print, the program leaves the file that it replaces
// either as it was or wholly replaced.
TEST_F(FeaturesTest, SaveKilledMidwayLeavesTheOldFileOrTheWholeNewOne) {
    QTemporaryDir dir;
    // A file that is whole must equal one of these two. A missing or damaged one loads as an image
    // equal to neither.
    const QImage pictures[] = {noisePicture(1), noisePicture(2)};
    for (const QString kind : {"png", "pdf"}) {
        const QString path = dir.filePath("plot." + kind);
        for (int round = 0; round < 8; ++round) {
            QProcess loop;
            loop.start(KORVESTA_SAVE_LOOP, {kind, path});
            int saved = 0;
            // Waits for one, two or three lines from the program in turn, as round % 3 is 0, 1 or
            // 2; each line counts as a finished save. So at least one whole file exists before the
            // kill, and which write gets interrupted varies.
            while (saved <= round % 3) {
                ASSERT_TRUE(loop.waitForReadyRead(60000)) << kind.toStdString() << " " << round;
                while (loop.canReadLine()) saved += !loop.readLine().isEmpty();
            }
            // The delays run from 0 to 63 milliseconds over the eight rounds.
            QThread::msleep(static_cast<unsigned long>(round) * 9);  // another moment of the next write each round
            // On Unix kill() sends SIGKILL, which the program cannot catch, so it has no chance to
            // tidy up. Waiting for its end makes sure that nobody is still writing when the file
            // is read.
            loop.kill();
            loop.waitForFinished();
            if (kind == "png") {
                const QImage back = QImage(path).convertToFormat(QImage::Format_RGB32);
                EXPECT_TRUE(back == pictures[0] || back == pictures[1]) << round;
            } else {
                QFile file(path);
                ASSERT_TRUE(file.open(QIODevice::ReadOnly));
                const QByteArray pdf = file.readAll();
                // A PDF ends with its %%EOF mark, so a file cut short lacks it. This shows that
                // the file is complete, not which of the pictures it holds.
                EXPECT_TRUE(pdf.startsWith("%PDF-") && pdf.endsWith("%%EOF\n")) << round << ": " << pdf.size();
            }
        }
    }
}

TEST_F(FeaturesTest, PrintDialogOpensOnCtrlPAndCancelPrintsNothing) {
    test::DialogScript script({[&](QWidget* modal) {
        auto* dialog = qobject_cast<QPrintDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), "طباعة الرسم");
        dialog->reject();
    }});
    press(Qt::CTRL | Qt::Key_P);
    EXPECT_TRUE(script.done());
}

// The bounding box of the pixels of one colour, give or take the rasteriser's blending.
QRect boxOf(const QImage& image, QRgb color) {
    // Uniting an empty rectangle with a pixel's gives the pixel's, so no first match needs special
    // treatment. If no pixel matches, the box stays empty, and callers must check that before they
    // use its edges.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            // Each channel may differ by up to 23. For yellow that means red and green from 232
            // upwards and blue up to 23.
            if (std::abs(qRed(p) - qRed(color)) < 24 && std::abs(qGreen(p) - qGreen(color)) < 24 &&
                std::abs(qBlue(p) - qBlue(color)) < 24)
                box = box.united(QRect(x, y, 1, 1));
        }
    return box;
}

TEST_F(FeaturesTest, PrintToPdfCentresThePictureUnderItsTitle) {
    click("Command16");  // a yellow background shows where the picture lies on the page
    click("Command1");
    ASSERT_EQ(window.canvas().backColor(), yellow);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("plot.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    ASSERT_EQ(PictureActions::printPicture(actions->source(), printer, {}), std::nullopt);
    // Just the PDF: printing must not leave a temporary file beside it.
    EXPECT_EQ(filesUnder(dir.path()), QStringList({"plot.pdf"}));
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(5) == "%PDF-");
    EXPECT_TRUE(PictureActions::printTitle().contains(QDate::currentDate().toString("yyyy/MM/dd")));

    // The checks above need no tools and have already run. Without poppler's programs the test is
    // reported as skipped from here on.
    if (QStandardPaths::findExecutable("pdftotext").isEmpty() || QStandardPaths::findExecutable("pdftoppm").isEmpty())
        GTEST_SKIP() << "poppler-utils missing: the printed page is not looked at";
    QProcess text;
    // The dash makes pdftotext write to standard output instead of a file.
    text.start("pdftotext", {pdf, "-"});
    ASSERT_TRUE(text.waitForFinished(10000));
    const QString words = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(words.contains("Korvesta")) << words.toStdString();
    EXPECT_TRUE(words.contains(QDate::currentDate().toString("yyyy/MM/dd"))) << words.toStdString();

    QProcess raster;
    // At 40 dots per inch an A4 page is about 331 by 468 pixels, small but enough to measure
    // margins. With -singlefile the output is named page.png, without a page number.
    raster.start("pdftoppm", {"-r", "40", "-png", "-singlefile", pdf, dir.filePath("page")});
    ASSERT_TRUE(raster.waitForFinished(10000));
    const QImage page(dir.filePath("page.png"));
    ASSERT_FALSE(page.isNull());
    const QRect picture = boxOf(page, yellow);
    ASSERT_FALSE(picture.isEmpty());
    const QSize free = window.freeArea().size();
    EXPECT_NEAR(double(picture.width()) / picture.height(), double(free.width()) / free.height(), 0.02);
    // The left margin is picture.left() columns and the right one width - 1 - right(). On a page
    // 331 wide, a picture from column 30 to 300 has 30 on both sides.
    EXPECT_LE(std::abs(picture.left() - (page.width() - 1 - picture.right())), 2);  // centred across
    EXPECT_GT(picture.width(), page.width() * 0.75);                                // as wide as the margins allow
    // Only the strip above the picture is searched, since the axes and curve inside the picture
    // are black too.
    const QRect title = boxOf(page.copy(0, 0, page.width(), picture.top()), black);
    EXPECT_FALSE(title.isEmpty());  // the title line stands above the picture
}

TEST_F(FeaturesTest, PdfThatCannotBeWrittenIsReportedWithItsCause) {
    const std::optional<QString> failure = printToPdf(actions->source(), "/nonexistent-folder/plot.pdf");
    ASSERT_TRUE(failure.has_value());
    EXPECT_TRUE(failure->contains("/nonexistent-folder/plot.pdf")) << failure->toStdString();
    EXPECT_TRUE(failure->contains("المجلد الذي يحويه غير موجود")) << failure->toStdString();
}

TEST_F(FeaturesTest, F1OpensOneArabicHelpWindowThatExplainsEveryBox) {
    // From a button, from a box and once more from the button: the key must work with either
    // focus, and the later presses must show the window that exists instead of adding one.
    for (const char* focus : {"Command1", "a", "Command1"}) {
        control(focus)->setFocus();
        press(QKeyCombination(Qt::Key_F1));
        ASSERT_NE(window.findChild<HelpWindow*>(), nullptr) << focus;
        EXPECT_TRUE(window.findChild<HelpWindow*>()->isVisible()) << focus;
    }
    EXPECT_EQ(window.findChildren<HelpWindow*>().size(), 1);
    HelpWindow* help = window.findChild<HelpWindow*>();
    EXPECT_EQ(help->layoutDirection(), Qt::RightToLeft);
    EXPECT_TRUE(help->windowTitle().startsWith("مساعدة"));
    const QString text = help->browser().toPlainText();
    for (const ControlSpec& entry : controls)
        if (entry.kind == Kind::textBox) {
            // The description is a view with a length of its own and need not end in a zero byte,
            // so its size is passed along.
            EXPECT_TRUE(text.contains(QString::fromUtf8(entry.description.data(), entry.description.size())))
                << entry.name;
        }
    for (const char* piece :
         {"الدالة التربيعية والتكعيبية", "الدالة الكسرية", "دالة المقياس", "كثيرة حدود في الحالة العامة", "0.00007",
          "0.0001", "مركز العرض", "لون الخلفية", "(1+√5)/2", "Ctrl+S", "F1", "حول البرنامج", "MIT", "1.0.0",
          "(-8)^(1/3) = -2", "(-32)^0.2 = -2", "(-8)^(2/3) = 4", "الخانة اليمنى"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(piece))) << piece;
    // The help is searched for the literal 1.0.0 above, so a new version number means changing the
    // literals in the tests along with the constant.
    EXPECT_EQ(std::string_view(programVersion), "1.0.0");
    QApplication::setActiveWindow(help);
    // The key goes to the text browser inside the window, where the focus would be while reading,
    // and must still close the window.
    QTest::keyClick(&help->browser(), Qt::Key_Escape);
    EXPECT_FALSE(help->isVisible());
}

// The desktop's keys for the standard commands, and the commands' own keys on
// every desktop: the offscreen platform's desktop redoes with Ctrl+Y and has
// no key to quit.
TEST_F(FeaturesTest, StandardKeysAndTheProgramsOwnRunTheirCommands) {
    click("Command3");
    // Two commands give two states to tell apart: undo must return from axes to grid, and redo
    // from grid to axes.
    const QImage grid = window.canvas().image();
    click("Command4");
    const QImage axes = window.canvas().image();
    press(Qt::CTRL | Qt::Key_Z);
    EXPECT_EQ(window.canvas().image(), grid);
    press(Qt::CTRL | Qt::Key_Y);
    EXPECT_EQ(window.canvas().image(), axes);
    press(Qt::CTRL | Qt::Key_Z);
    press(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
    EXPECT_EQ(window.canvas().image(), axes);
    // Quitting must work while a box has the focus, not only from the buttons.
    control("a")->setFocus();
    press(Qt::CTRL | Qt::Key_Q);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(FeaturesTest, AboutTellsTheVersionAndTheLicenceInArabic) {
    QString title, text, button;
    Qt::LayoutDirection direction = Qt::LeftToRight;
    test::DialogScript script({[&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        direction = box->layoutDirection();
        // front() on an empty list is undefined, so the list is checked first; a box without
        // buttons then fails the comparison below.
        if (!box->buttons().isEmpty()) button = box->buttons().front()->text();
        box->accept();
    }});
    // The command is found by its text among the canvas's actions. If no action has that text, no
    // dialog appears and the script is never done.
    for (QAction* action : window.canvas().actions())
        if (action->text() == "حول كورفيستا") action->trigger();
    ASSERT_TRUE(script.done());
    EXPECT_EQ(title, "حول كورفيستا");
    EXPECT_EQ(direction, Qt::RightToLeft);
    EXPECT_EQ(button, "حسنًا");
    for (const char* piece : {"الإصدار", "1.0.0", "رخصة MIT", "برنامج يرسم منحنيات الدوال"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(piece))) << piece << " in " << text.toStdString();
}

TEST_F(FeaturesTest, TheHelpsBulletsSitOnTheFirstLineOfTheirItems) {
    HelpWindow help(&window);
    help.show();
    // The document is measured next, so the window must have been shown at its real size, which
    // decides how the lines break.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&help));
    QTextDocument* document = help.browser().document();
    QImage page(document->size().toSize(), QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        // The inner scope ends the painter before the page's pixels are read.
        QPainter painter(&page);
        document->drawContents(&painter);
    }
    int bullets = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        EXPECT_EQ(block.textList(), nullptr) << "no list bullet of Qt's, which stands above a tall line's baseline";
        if (!block.text().startsWith(QChar(0x2022))) continue;
        ++bullets;
        // The bullet's ink, between the cursor positions before and after it on the first line.
        const QTextLine first = block.layout()->lineAt(0);
        const QPointF origin = document->documentLayout()->blockBoundingRect(block).topLeft();
        // In text that runs from right to left the position after the bullet lies to the left of
        // the one before it, so the columns are searched from the smaller to the larger value.
        const double a = origin.x() + first.cursorToX(0), b = origin.x() + first.cursorToX(1);
        const int top = static_cast<int>(origin.y() + first.y());
        // Impossible starting values: any dark pixel replaces both, and an inkBottom still at -1
        // means that no bullet was drawn there.
        int inkTop = INT_MAX, inkBottom = -1;
        for (int y = top; y < top + static_cast<int>(first.height()); ++y)
            for (int x = static_cast<int>(std::min(a, b)); x < static_cast<int>(std::max(a, b)); ++x)
                if (qGray(page.pixel(x, y)) < 128) inkTop = std::min(inkTop, y), inkBottom = std::max(inkBottom, y);
        ASSERT_GE(inkBottom, 0) << block.text().toStdString();
        const double baseline = origin.y() + first.y() + first.ascent();
        // Both rows are included, so one is added. Ink in rows 10 to 13 covers the heights 10 to
        // 14 and has its middle at 12.
        const double middle = (inkTop + inkBottom + 1) / 2.0;
        EXPECT_LE(middle, baseline) << block.text().toStdString();
        // y grows downwards: the bullet's middle may lie at most half the line's ascent above the
        // baseline and, by the check before, not below it.
        EXPECT_GE(middle, baseline - first.ascent() / 2)
            << "between the baseline and the letters' middle: " << block.text().toStdString();
    }
    // Makes sure that the loop did meet bullets; with none found, the checks inside it would pass
    // without having run.
    EXPECT_GE(bullets, 30);
}

TEST_F(FeaturesTest, EveryButtonSaysWhatItDoes) {
    int buttons = 0;
    for (const ControlSpec& entry : controls)
        if (entry.kind == Kind::button) {
            ++buttons;
            EXPECT_FALSE(control(entry.name)->toolTip().isEmpty()) << entry.name;
        }
    // Guards the loop against an empty or shortened table, and must be changed when a button is
    // added.
    EXPECT_EQ(buttons, 14);
    EXPECT_EQ(control("Command7")->toolTip(), "مسح الرسم");
    EXPECT_EQ(control("Command6")->toolTip(), "إنهاء البرنامج");
    EXPECT_EQ(control("Command12")->toolTip(), "تغيير لون الدالة الكسرية");
}

// A translation into a language written without Arabic letters, from left to
// right: every Arabic letter of a text becomes "a", whatever its context, and
// the placeholders, digits and marks stay.
class LatinTranslator : public QTranslator {
public:
    QString translate(const char*, const char* source, const char*, int) const override {
        QString text = QString::fromUtf8(source);
        for (QChar& c : text)
            if (c.isLetter() && c.script() == QChar::Script_Arabic) c = QLatin1Char('a');
        return text;
    }
    // A QTranslator without a loaded file calls itself empty, and installing it then counts as
    // failed. This one needs no file, as translate() does all the work.
    bool isEmpty() const override { return false; }
};

// The Arabic letters of text, apart from the runs kept as written (numbers,
// examples, formulas) between isolates, which the notation writes.
QString arabicLettersOf(QString text) {
    // Removes from an opening isolate up to the next closing mark. An opening mark that is never
    // closed is left in, and its letters are counted.
    static const QRegularExpression isolated(QStringLiteral("[\u2066-\u2068][^\u2069]*\u2069"));
    text.remove(isolated);
    QString letters;
    for (const QChar c : text)
        if (c.isLetter() && c.script() == QChar::Script_Arabic) letters += c;
    return letters;
}

// The picture's tools built while a left-to-right translation is loaded.
class TranslatedToolsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Translator and direction come first: the widgets take their texts and layout while they
        // are being built.
        QCoreApplication::installTranslator(&latin);
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        window = std::make_unique<MainWindow>();
        addFeatures(*window);
    }
    void TearDown() override {
        // The window goes first, so that no widget is left to react to the language changing back.
        // Direction and translator belong to the whole process and are reset for later tests.
        window.reset();
        QCoreApplication::removeTranslator(&latin);
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    }
    // Every text that the widget and its children show or tell assistive tools.
    static QStringList textsOf(QWidget& root) {
        QList<QWidget*> widgets = root.findChildren<QWidget*>();
        // findChildren does not include the widget it is called on, so the root is added by hand.
        widgets.prepend(&root);
        QStringList texts;
        for (QWidget* w : widgets) {
            texts << w->windowTitle() << w->toolTip() << w->accessibleName() << w->accessibleDescription();
            if (auto* label = qobject_cast<QLabel*>(w)) texts << label->text();
            if (auto* button = qobject_cast<QAbstractButton*>(w)) texts << button->text();
            if (auto* box = qobject_cast<QLineEdit*>(w)) texts << box->placeholderText();
            if (auto* list = qobject_cast<QComboBox*>(w))
                for (int i = 0; i < list->count(); ++i) texts << list->itemText(i);
            // Every column needs a header item, as horizontalHeaderItem returns null for a column
            // without one.
            if (auto* table = qobject_cast<QTableWidget*>(w))
                for (int i = 0; i < table->columnCount(); ++i) texts << table->horizontalHeaderItem(i)->text();
        }
        return texts;
    }

    LatinTranslator latin;
    std::unique_ptr<MainWindow> window;
};

TEST_F(TranslatedToolsTest, HelpIsTranslatedAndReadsFromLeftToRight) {
    HelpWindow::showOver(*window);
    HelpWindow* help = window->findChild<HelpWindow*>();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(help->browser().document()->defaultTextOption().textDirection(), Qt::LeftToRight);
    QString html = HelpWindow::html();
    EXPECT_TRUE(html.startsWith(QStringLiteral("<html><body dir=\"ltr\">")));
    EXPECT_FALSE(html.contains(QStringLiteral("dir=\"rtl\"")));
    EXPECT_FALSE(html.contains(QStringLiteral("margin-right:"))) << "the bullets hang on the left";
    // The formulas are written by the notation, not translated.
    static const QRegularExpression formulas(QStringLiteral("<p style=\"font-size:large;\">.*?</p>"));
    // The pattern stops at the first closing tag, so the text between two formulas is kept and
    // checked. A dot does not match a line break, so each formula must stand on one line of the
    // HTML.
    html.remove(formulas);
    EXPECT_EQ(arabicLettersOf(html).toStdString(), "");
    EXPECT_EQ(arabicLettersOf(help->windowTitle()).toStdString(), "");
}

TEST_F(TranslatedToolsTest, MenuDialogsAndMessagesAreTranslated) {
    // The commands of the menu, and the challenge's; the other switches belong to their features.
    int commands = 0;
    for (QAction* action : window->canvas().actions()) {
        if (action->isSeparator() ||
            (action->property("viewSwitch").toBool() && action->objectName() != QStringLiteral("challengeSwitch")))
            continue;
        if (action->objectName().isEmpty()) ++commands;
        EXPECT_EQ(arabicLettersOf(action->text()).toStdString(), "");
    }
    EXPECT_EQ(commands, static_cast<int>(pictureCommands.size()));

    ValueTableWindow::showOver(*window);
    auto* table = window->findChild<ValueTableWindow*>();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->layoutDirection(), Qt::LeftToRight);
    QStringList texts = textsOf(*table);
    texts.removeOne(table->findChild<QLabel*>(QStringLiteral("tableNote"))->text());  // it holds the formula
    texts << ValueTableWindow::tabSeparated(ValueTableWindow::rows(DrawRecord{}, 0, 1, 1));

    ValueAtDialog valueAt(window->scene(), window.get());
    EXPECT_EQ(valueAt.layoutDirection(), Qt::LeftToRight);
    texts << textsOf(valueAt);
    for (int fault = 0; fault <= static_cast<int>(ConversionFault::tooDeep); ++fault) {
        Parsed parsed{};
        parsed.fault = static_cast<ConversionFault>(fault);
        texts << ValueAtDialog::problemText(parsed);
        parsed.position = 2;
        texts << ValueAtDialog::problemText(parsed);
    }
    texts << ValueAtDialog::valueText(DrawRecord{.start = 0, .end = 1}, 2);

    auto* challenge = window->findChild<ChallengeView*>();
    ASSERT_NE(challenge, nullptr);
    challenge->start(7);
    auto* banner = window->findChild<QFrame*>(QStringLiteral("challengeBanner"));
    EXPECT_EQ(banner->layoutDirection(), Qt::LeftToRight);
    texts << textsOf(*banner);
    texts.removeOne(challenge->answer());  // the verdict and the solution are the engine's and the notation's
    // The curve to match, in words: its numbers are spoken in the language the notation is in use with.
    texts.removeOne(banner->accessibleDescription());

    const QTemporaryDir folder;
    texts << PictureActions::saveImage(QImage(2, 2, QImage::Format_RGB32), folder.filePath("a.xyz")).value_or("-")
          << PictureActions::saveImage(QImage(2, 2, QImage::Format_RGB32), folder.filePath("a /b.png")).value_or("-")
          << PictureActions::readLesson(*window, folder.filePath("none.korvesta")).value_or("-")
          << std::get<QString>(parseLesson("{")) << std::get<QString>(parseLesson(R"({"version": 1})"))
          << PictureActions::printTitle() << HelpWindow::aboutText();
    for (const QString& text : texts) EXPECT_EQ(arabicLettersOf(text).toStdString(), "") << text.toStdString();
}

}  // namespace
}  // namespace korvesta
