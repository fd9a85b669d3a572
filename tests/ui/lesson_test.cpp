// A lesson saved and opened again: the same picture, pixel for pixel, the same
// boxes, state, buttons and camera; a damaged or newer lesson refused, naming
// the file, with nothing changed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "tests/ui/dialog_script.h"
#include "tests/ui/window_fixture.h"
#include "ui/controls/face_button.h"
#include "ui/features/features.h"
#include "ui/features/picture_actions.h"
#include "ui/output/lesson_file.h"
#include "ui/output/session_keeper.h"
#include "ui/texts/text.h"
#include "ui/window/camera_control.h"
#include "ui/window/main_window.h"

namespace korvesta {
namespace {

// Works on the window the base fixture provides: drawLesson() brings it to a state far from a
// fresh one, and expectSameAs() holds a second window against it. A test that saves has to draw
// first, or a lesson that lost its contents might still compare equal.
class LessonTest : public test::WindowTest {
protected:
    // A picture of every kind of operation: a moved centre, the grid and the axes
    // in another colour, the four curves each in a colour of its own, another
    // back colour, and a camera zoomed and moved.
    void drawLesson() {
        // The boxes are filled before the clicks, since Command4 below reads the centre from them.
        box("b")->setText("2");
        box("c")->setText("-1");
        box("b1")->setText("0.5");
        click("Command16");
        click("Command10");
        click("Command4");  // takes the new centre
        click("Command3");
        for (const char* colour : {"Command11", "Command12", "Command13", "Command15"}) click(colour);
        // A second click on this one, so the four colour buttons have not all been clicked equally
        // often.
        click("Command12");
        for (const char* draw : {"Command1", "Command5", "Command2", "Command9"}) click(draw);
        // The camera is moved after the last draw, and by uneven amounts, so a zoom or pan that is
        // lost or swapped on opening shows up in the comparison.
        window.camera().zoomBy(2, QPointF(300, 200));
        window.camera().panBy(QPointF(-17, 9));
        QApplication::processEvents();
    }
    // Everything a lesson keeps, as its text.
    static QByteArray held(const MainWindow& w) { return lessonJson(w.lesson()); }
    // Every check is an EXPECT, so one run reports each part that differs and not just the first.
    // The boxes and buttons are walked through the program's own tables, which brings a row added
    // there under the comparison too.
    void expectSameAs(MainWindow& other) {
        // Lets pending events of both windows run before their images are taken.
        QApplication::processEvents();
        EXPECT_EQ(other.canvas().image(), window.canvas().image());
        EXPECT_EQ(other.findChild<PictureActions*>()->picture(), window.findChild<PictureActions*>()->picture());
        EXPECT_EQ(other.state(), window.state());
        EXPECT_EQ(other.camera().zoom(), window.camera().zoom());
        EXPECT_EQ(other.camera().pan(), window.camera().pan());
        for (const TextBoxRow& row : textBoxes)
            EXPECT_EQ(static_cast<QLineEdit*>(other.control(row.name))->text(), box(row.name)->text()) << row.name;
        for (const ButtonRow& row : engineButtons) {
            const auto* mine = qobject_cast<FaceButton*>(other.control(row.name));
            EXPECT_EQ(mine->text(), button(row.name)->text()) << row.name;
            EXPECT_EQ(mine->face(), button(row.name)->face()) << row.name;
        }
        // Compares the whole lesson as text, which also catches a kept value that none of the
        // checks above names.
        EXPECT_EQ(held(other), held(window));
    }

    // GoogleTest builds a new fixture for each test, so each gets an empty directory, removed with
    // its files when the fixture goes.
    QTemporaryDir dir;
};

TEST_F(LessonTest, OpenedInAFreshWindowTheLessonIsThePictureAndStateItWas) {
    drawLesson();
    const QString path = dir.filePath(QStringLiteral("درس الدوال.korvesta"));
    ASSERT_EQ(PictureActions::writeLesson(window, path), std::nullopt);
    MainWindow other;
    addFeatures(other);
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    ASSERT_EQ(PictureActions::readLesson(other, path), std::nullopt);
    expectSameAs(other);
    // Opening is a step of its own: undone, the fresh window is what it was.
    MainWindow fresh;
    addFeatures(fresh);
    fresh.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fresh));
    ASSERT_TRUE(other.canUndo());
    other.undo();
    QApplication::processEvents();
    EXPECT_EQ(other.canvas().image(), fresh.canvas().image());
    EXPECT_EQ(held(other), held(fresh));
    other.redo();
    QApplication::processEvents();
    // Both go on alike from there: a Draw in the view kept, then the grid erased.
    for (const char* name : {"Command1", "Command3"}) {
        click(name);
        QTest::mouseClick(qobject_cast<FaceButton*>(other.control(name)), Qt::LeftButton);
    }
    expectSameAs(other);
}

// Each key opens its dialog, and a dialog cancelled changes nothing.
TEST_F(LessonTest, KeysOpenTheSaveAndOpenDialogs) {
    drawLesson();
    // Taken after drawing, so the comparison at the end covers a window with contents and not an
    // empty one.
    const QByteArray before = held(window);
    for (const auto& [key, name] : {std::pair{QKeyCombination(Qt::CTRL | Qt::SHIFT | Qt::Key_S), "saveLessonDialog"},
                                    std::pair{QKeyCombination(Qt::CTRL | Qt::Key_O), "openLessonDialog"}}) {
        // Fresh in each round, so a dialog that fails to open leaves it empty and cannot pass on
        // the name from the round before.
        QString shownName;
        test::DialogScript script({[&](QWidget* shown) {
            shownName = shown->objectName();
            static_cast<QDialog*>(shown)->reject();
        }});
        // Qt matches a shortcut only in the active window, so the window is made active again
        // before each key.
        QApplication::setActiveWindow(&window);
        QTest::keyClick(&window, key.key(), key.keyboardModifiers());
        EXPECT_TRUE(script.done()) << name;
        EXPECT_EQ(shownName, name);
    }
    EXPECT_EQ(held(window), before);
}

// A lesson made wrong in one way, and what the refusal says of it.
struct Damage {
    const char* name;
    // Edits the root object of a copy of the good lesson in place.
    std::function<void(QJsonObject&)> change;
    // A part of the expected message: a field's path, such as "boxes.s", or a few words of the
    // Arabic text.
    const char* says;
};

// Takes the object by value and returns the edited copy, which the caller must store back: QJson's
// toObject() gives a copy, so editing it leaves the parent as it was. A key that is absent is
// added by the lookup.
QJsonObject changed(QJsonObject object, const QString& key, const std::function<void(QJsonValueRef)>& change) {
    change(object[key]);
    return object;
}
// Sets one field of the first operation of the given kind in the scene.
std::function<void(QJsonObject&)> inScene(const char* op, const char* field, QJsonValue value) {
    // Captures by value because the function runs long after inScene has returned; the two char
    // pointers stay good because the callers pass string literals.
    return [=](QJsonObject& root) {
        QJsonArray scene = root["scene"].toArray();
        for (qsizetype i = 0; i < scene.size(); ++i) {
            QJsonObject o = scene[i].toObject();
            // Only the first match is changed: with four draws in the scene, ("draw", "family", 4)
            // touches one of them. With no match the lesson stays good and is not refused, so the
            // case fails instead of passing unnoticed.
            if (o["op"].toString() != QLatin1String(op)) continue;
            o[field] = value;
            scene[i] = o;
            break;
        }
        root["scene"] = scene;
    };
}
std::function<void(QJsonObject&)> inObject(const char* object, const char* field, QJsonValue value) {
    return [=](QJsonObject& root) {
        QJsonObject o = root[object].toObject();
        // Undefined stands for "take the field out": ("boxes", "c", Undefined) removes c, while
        // ("boxes", "s", 5) leaves s there with the wrong type.
        if (value.isUndefined()) o.remove(field);
        else o[field] = value;
        root[object] = o;
    };
}

TEST_F(LessonTest, DamagedOrNewerLessonIsRefusedNamingTheFileAndNothingChanges) {
    drawLesson();
    const QString good = dir.filePath("good.korvesta");
    ASSERT_EQ(PictureActions::writeLesson(window, good), std::nullopt);
    QFile file(good);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject lesson = QJsonDocument::fromJson(file.readAll()).object();
    ASSERT_FALSE(lesson.isEmpty());
    click("Command7");  // the window shows something else than the lesson
    click("Command3");
    QApplication::processEvents();
    const QByteArray before = held(window);
    const QImage shown = window.canvas().image();
    const Damage damages[] = {
        {"newer", [](QJsonObject& r) { r["version"] = lessonVersion + 1; }, "بإصدار أحدث"},
        {"noVersion", [](QJsonObject& r) { r.remove("version"); }, "version"},
        {"textVersion", [](QJsonObject& r) { r["version"] = "1"; }, "version"},
        {"boxNotText", inObject("boxes", "s", 5), "boxes.s"},
        {"colourIndex16", inObject("state", "gridColorIndex", 16), "خارج المدى"},
        {"flagTwo", inObject("state", "axesShown", 2), "state.axesShown"},
        {"zoomTooLarge", inObject("camera", "zoom", 1000), "camera.zoom"},
        {"panNotNumber", inObject("camera", "panX", "far"), "camera.panX"},
        {"sceneNotList", [](QJsonObject& r) { r["scene"] = QJsonObject(); }, "scene"},
        {"unknownOperation", inScene("clear", "op", "explode"), "خارج المدى"},
        {"familyBeyond", inScene("draw", "family", 4), "family"},
        {"tooManySamples", inScene("draw", "samples", 1e15), "samples"},
        // More samples than the domain holds, though fewer than a Draw may take.
        {"samplesBeyondDomain", inScene("draw", "samples", 3e10), "samples"},
        {"startInfinite", inScene("draw", "start", "-inf"), "start"},
        // The first Draw is the power curve's: its values are no modulus curve's, nor any
        // the polynomial reads.
        {"valuesOfAnotherFamily", inScene("draw", "family", 2), "values"},
        {"valuesOfPolynomial", inScene("draw", "family", 3), "values"},
        {"lineInfinite",
         [](QJsonObject& r) {
             QJsonArray scene = r["scene"].toArray();
             scene.append(QJsonObject{{"op", "line"}, {"x1", 0}, {"y1", 0}, {"x2", "inf"}, {"y2", 0}, {"color", 0}});
             r["scene"] = scene;
         },
         "x2"},
        // Fields a Draw could have made, whose curve fails where no Draw failed.
        {"failsWhenDrawn",
         [](QJsonObject& r) {
             inScene("draw", "values", QJsonObject{{"s", 1e308}, {"a", 1}, {"bb", 0}, {"r", 2}, {"cc", 0}})(r);
         },
         "لا يمكن رسم"},
        {"viewWithoutWidth", inScene("view", "x2", -8), "لا يمكن رسم"},
        {"viewSubnormal",
         [](QJsonObject& r) {
             inScene("view", "x1", 0)(r);
             inScene("view", "x2", 1e-310)(r);
         },
         "لا يمكن رسم"},
        {"viewOverflowing",
         [](QJsonObject& r) {
             inScene("view", "x1", -1.7e308)(r);
             inScene("view", "x2", 1.7e308)(r);
         },
         "لا يمكن رسم"},
        {"fractionalColour", inScene("grid", "color", 1.5), "color"},
        {"viewNotFinite", inScene("view", "x2", "inf"), "x2"},
        {"badFace",
         [](QJsonObject& r) {
             QJsonObject buttons = r["buttons"].toObject();
             buttons["Command10"] =
                 changed(buttons["Command10"].toObject(), "face", [](QJsonValueRef v) { v = "#zz"; });
             r["buttons"] = buttons;
         },
         "face"},
        // A face with an alpha would be saved again without it.
        {"faceWithAlpha",
         [](QJsonObject& r) {
             QJsonObject buttons = r["buttons"].toObject();
             buttons["Command10"] =
                 changed(buttons["Command10"].toObject(), "face", [](QJsonValueRef v) { v = "#00a38000"; });
             r["buttons"] = buttons;
         },
         "face"},
    };
    const auto refused = [&](const QString& path, const char* says, const char* name) {
        const std::optional<QString> message = PictureActions::readLesson(window, path);
        ASSERT_TRUE(message.has_value()) << name;
        EXPECT_TRUE(message->contains(QFileInfo(path).fileName())) << name << ": " << message->toStdString();
        EXPECT_TRUE(message->contains(QString::fromUtf8(says))) << name << ": " << message->toStdString();
        EXPECT_TRUE(message->contains(QStringLiteral("لم يتغيّر شيء"))) << name;
        EXPECT_EQ(held(window), before) << name;
        EXPECT_EQ(window.canvas().image(), shown) << name;
    };
    for (const Damage& damage : damages) {
        QJsonObject root = lesson;
        damage.change(root);
        const QString path = dir.filePath(QStringLiteral("تالف-%1.korvesta").arg(damage.name));
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(QJsonDocument(root).toJson());
        out.close();
        refused(path, damage.says, damage.name);
    }
    const struct {
        const char* name;
        QByteArray bytes;
        const char* says;
    } texts[] = {
        {"empty", "", "تالف"},
        {"cut", QJsonDocument(lesson).toJson().left(200), "تالف"},
        {"list", "[1, 2]", "لا يحمل حقول درس"},
        {"tooLarge", QByteArray(maxLessonBytes + 1, ' '), "أكبر"},
    };
    for (const auto& text : texts) {
        const QString path = dir.filePath(QStringLiteral("%1.korvesta").arg(text.name));
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(text.bytes);
        out.close();
        refused(path, text.says, text.name);
    }
    refused(dir.filePath(QStringLiteral("غائب.korvesta")), "لا يوجد", "missing");
    // The fuzzer's seed of every kind of field holds records no Draw makes.
    refused(QStringLiteral(KORVESTA_SOURCE_DIR "/tests/fuzz/lesson_corpus/every_kind"), "خارج المدى", "every_kind");
    // The good one still opens.
    EXPECT_EQ(PictureActions::readLesson(window, good), std::nullopt);
}

// A lesson of the first version of the format, saved by the program of its day
// beside the picture it showed, opens to that picture with everything it held.
TEST_F(LessonTest, LessonsOfTheFirstVersionOpenAsTheyWere) {
    const QDir fixtures(QStringLiteral(KORVESTA_SOURCE_DIR "/tests/ui/lessons_v1"));
    const QStringList names = fixtures.entryList({QStringLiteral("*.korvesta")});
    ASSERT_GE(names.size(), 5);
    for (const QString& name : names) {
        MainWindow other;
        addFeatures(other);
        other.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
        const QString path = fixtures.filePath(name);
        ASSERT_EQ(PictureActions::readLesson(other, path), std::nullopt) << name.toStdString();
        QApplication::processEvents();
        const QImage expected(fixtures.filePath(QFileInfo(name).completeBaseName() + QStringLiteral(".png")));
        ASSERT_FALSE(expected.isNull()) << name.toStdString();
        EXPECT_EQ(other.canvas().image().convertToFormat(expected.format()), expected) << name.toStdString();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QJsonObject v1 = QJsonDocument::fromJson(file.readAll()).object();
        for (const TextBoxRow& row : textBoxes)
            EXPECT_EQ(static_cast<QLineEdit*>(other.control(row.name))->text(),
                      v1["boxes"][toQString(row.name)].toString())
                << name.toStdString() << " " << row.name;
        for (const PlotStateFlag& row : plotStateFlags)
            EXPECT_EQ(other.state().*row.field, v1["state"][toQString(row.name)].toInt()) << row.name;
        EXPECT_EQ(other.camera().zoom(), v1["camera"]["zoom"].toDouble()) << name.toStdString();
        // Saved again, in the format of today, it opens to the same picture.
        const QString again = dir.filePath(name);
        ASSERT_EQ(PictureActions::writeLesson(other, again), std::nullopt);
        ASSERT_EQ(PictureActions::readLesson(window, again), std::nullopt);
        QApplication::processEvents();
        EXPECT_EQ(window.canvas().image(), other.canvas().image()) << name.toStdString();
        EXPECT_EQ(held(window), held(other)) << name.toStdString();
    }
}

// What a file lacks takes what the window opens with: a box its text, a field of
// the state record its start value, the camera the designed view.
TEST_F(LessonTest, WhatALessonLacksTakesTheDesignedStart) {
    drawLesson();
    QJsonObject root = QJsonDocument::fromJson(held(window)).object();
    QJsonObject boxes = root["boxes"].toObject();
    boxes.remove("c");
    boxes.remove("b1");
    root["boxes"] = boxes;
    QJsonObject state = root["state"].toObject();
    state.remove("gridColorIndex");
    root["state"] = state;
    root.remove("camera");
    const auto read = parseLesson(QJsonDocument(root).toJson());
    ASSERT_TRUE(std::holds_alternative<Lesson>(read)) << std::get<QString>(read).toStdString();
    const Lesson& lesson = std::get<Lesson>(read);
    EXPECT_EQ(lesson.texts[static_cast<std::size_t>(TextBox::c)], "0");
    EXPECT_EQ(lesson.texts[static_cast<std::size_t>(TextBox::b1)], "1");
    EXPECT_EQ(lesson.texts[static_cast<std::size_t>(TextBox::b)], "2");
    EXPECT_EQ(lesson.state.gridColorIndex, 0);
    EXPECT_EQ(lesson.state.rationalColorIndex, window.state().rationalColorIndex);
    EXPECT_EQ(lesson.zoom, 1);
    EXPECT_EQ(lesson.pan, QPointF());
}

// A Draw's values are kept by the names of their boxes, only those it converted.
TEST_F(LessonTest, ADrawKeepsItsValuesByTheNamesOfItsBoxes) {
    click("Command5");
    const QJsonObject root = QJsonDocument::fromJson(held(window)).object();
    EXPECT_EQ(root["version"].toInt(), lessonVersion);
    QJsonObject draw;
    for (const QJsonValue& op : root["scene"].toArray())
        if (op["op"].toString() == QLatin1String("draw")) draw = op.toObject();
    EXPECT_EQ(draw["values"].toObject(), (QJsonObject{{"A1", 1}, {"A2", 0}, {"A3", 0}}));
}

}  // namespace
}  // namespace korvesta

namespace korvesta {
namespace {

// The session is kept after every change, and the next run brings it back from
// the menu's command as a step that undo takes back.
TEST_F(LessonTest, TheSessionKeptIsBroughtBackByTheNextRun) {
    const QByteArray state = qgetenv("XDG_STATE_HOME");
    qputenv("XDG_STATE_HOME", dir.filePath(QStringLiteral("state")).toUtf8());
    {
        auto* keeper = new SessionKeeper(window);
        drawLesson();
        box("cc")->setText("3");  // an edit of a box is kept too
        QApplication::processEvents();
        delete keeper;  // what waits is written as it goes
    }
    const QByteArray drawn = held(window);
    QFile kept(SessionKeeper::currentSession());
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), drawn);

    SessionKeeper::startRun();
    EXPECT_FALSE(QFile::exists(SessionKeeper::currentSession()));
    MainWindow next;
    addFeatures(next);
    next.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&next));
    const QByteArray fresh = held(next);
    next.findChild<PictureActions*>()->restoreSession();
    QApplication::processEvents();
    EXPECT_EQ(held(next), drawn);
    EXPECT_EQ(next.canvas().image(), window.canvas().image());
    next.undo();
    EXPECT_EQ(held(next), fresh);

    // A run after one that kept nothing has nothing to bring back, and says so.
    QFile::remove(SessionKeeper::previousSession());
    QString said;
    test::DialogScript script({[&](QWidget* shown) {
        said = static_cast<QMessageBox*>(shown)->text();
        static_cast<QDialog*>(shown)->accept();
    }});
    next.findChild<PictureActions*>()->restoreSession();
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(said.contains(QStringLiteral("لا يوجد رسم سابق"))) << said.toStdString();
    EXPECT_EQ(held(next), fresh);
    qputenv("XDG_STATE_HOME", state);
}

}  // namespace
}  // namespace korvesta

namespace korvesta {
namespace {

// One curve taken out from the menu is as if it had never been drawn; undone,
// the picture is back pixel for pixel.
TEST_F(LessonTest, ACurveTakenOutFromTheMenuIsGoneAndUndoBringsItBack) {
    for (const char* draw : {"Command1", "Command5", "Command2"}) click(draw);
    QApplication::processEvents();
    const QImage all = window.canvas().image();
    auto* menu = window.findChild<QMenu*>(QStringLiteral("removeCurveMenu"));
    ASSERT_NE(menu, nullptr);
    emit menu->aboutToShow();
    ASSERT_EQ(menu->actions().size(), 3);
    EXPECT_TRUE(menu->actions()[1]->text().startsWith(QStringLiteral("الدالة الكسرية")))
        << menu->actions()[1]->text().toStdString();
    menu->actions()[1]->trigger();
    QApplication::processEvents();

    MainWindow without;
    addFeatures(without);
    without.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&without));
    for (const char* draw : {"Command1", "Command2"})
        QTest::mouseClick(qobject_cast<FaceButton*>(without.control(draw)), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(window.canvas().image(), without.canvas().image());
    EXPECT_EQ(window.scene().draws().size(), 2u);

    window.undo();
    QApplication::processEvents();
    EXPECT_EQ(window.canvas().image(), all);
    window.redo();
    QApplication::processEvents();
    EXPECT_EQ(window.canvas().image(), without.canvas().image());
}

}  // namespace
}  // namespace korvesta
