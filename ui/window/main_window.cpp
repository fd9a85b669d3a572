#include "ui/window/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QFrame>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QProgressDialog>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <atomic>
#include <limits>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <memory>

#include "engine/overlays.h"
#include "platform/arithmetic.h"
#include "platform/conversion.h"
#include "platform/error.h"
#include "platform/expression.h"
#include "platform/qt/color.h"
#include "ui/controls/contrast.h"
#include "ui/controls/face_button.h"
#include "ui/controls/focus_frame.h"
#include "ui/controls/formula_label.h"
#include "ui/controls/label_places.h"
#include "ui/controls/notice_banner.h"
#include "ui/controls/number_box.h"
#include "ui/texts/color_names.h"
#include "ui/texts/language.h"
#include "ui/texts/notation.h"
#include "ui/texts/text.h"
#include "ui/texts/text_style.h"
#include "ui/texts/written_formula.h"
#include "ui/window/camera_control.h"
#include "ui/window/draw_notice.h"
#include "ui/window/input_hold.h"
#include "ui/window/messages.h"
#include "ui/window/panel_scroll.h"
#include "ui/window/reader_wording.h"

namespace korvesta {

namespace {

constexpr int panelBorder = 2;  // the picture box's sunken frame, in pixels

int pixels(int twips) { return static_cast<int>(std::lround(twips / double(twipsPerPixel))); }

QRect pixelRect(const ControlSpec& entry) {
    const int offset = entry.inPanel ? panelBorder : 0;
    return {pixels(entry.left) + offset, pixels(entry.top) + offset, pixels(entry.width), pixels(entry.height)};
}

std::optional<QFont> fontOf(FontSize size) {
    switch (size) {
    case FontSize::standard: return std::nullopt;
    case FontSize::pt12: return programFont(12, QFont::Bold);
    case FontSize::pt11_25: return programFont(11.25, QFont::Bold);
    case FontSize::pt9_75: return programFont(9.75, QFont::Bold);
    }
    return std::nullopt;
}

// What a button does, for assistive tools; a colour button also names the
// colour that what it sets is drawn in now.
QString buttonDescription(std::string_view name, const QString& color = {}) {
    const QString action = tableText(actionOf(name));
    return color.isEmpty() ? action
                           : QCoreApplication::translate("MainWindow", "%1، اللون الحالي: %2").arg(action, color);
}

// The name of a palette colour in the language in use; empty for any other colour.
QString shownColorName(Color color) { return translated("ColorNames", colorName(color)); }

// A tooltip's paragraph, in the direction of the language in use.
QString paragraph(const QString& text) {
    return QStringLiteral("<p dir=\"%1\">%2</p>")
        .arg(QGuiApplication::isRightToLeft() ? QStringLiteral("rtl") : QStringLiteral("ltr"), text.toHtmlEscaped());
}

// A back colour the window fixes, with black or white text on it, whichever
// reads better: the theme's text colours are chosen for the theme's own
// backgrounds, which may be dark.
void setBack(QWidget* widget, QPalette::ColorRole back, QPalette::ColorRole text, Color color) {
    if (color == noColor) return;
    QPalette palette = widget->palette();
    palette.setColor(back, toQColor(color));
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, text, inkOn(toQColor(color)));
    widget->setPalette(palette);
}

// The window's own back colour, a system colour: by the palette colour it shows as, where it is one.
QString windowColorName(QRgb shown) {
    const QString name = shownColorName(static_cast<Color>(qRed(shown) | qGreen(shown) << 8 | qBlue(shown) << 16));
    return name.isEmpty() ? QCoreApplication::translate("MainWindow", "لون النافذة الأصلي")
                          : QCoreApplication::translate("MainWindow", "%1، لون النافذة الأصلي").arg(name);
}

void setFore(QWidget* widget, Color color) {
    if (color == noColor) return;
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, toQColor(color));
    widget->setPalette(palette);
}

// The progress dialog's cancel button, which the progress text names.
QString cancelText() { return QCoreApplication::translate("MainWindow", "إلغاء"); }

// What the progress of a long Draw says: the family that the Draw button draws, and how to stop it.
QString progressText(std::string_view drawButton) {
    const auto family = std::ranges::find_if(families, [&](const FamilySpec& f) { return f.drawButton == drawButton; });
    const QString name = family == families.end() ? QCoreApplication::translate("MainWindow", "المنحنى")
                                                  : nameInSentence(translated("Families", family->name));
    return QCoreApplication::translate("MainWindow", "جارٍ رسم %1…\nللإيقاف اضغط %2 أو «%3»، وتبقى النقاط التي رُسمت.")
        .arg(name, leftToRight(QStringLiteral("Esc")), cancelText());
}

}  // namespace

void configureApplication() {
#ifdef __GLIBC__
    // Images the size of the window, the canvas's and the back-buffer, go back
    // to the system when freed, so that a window made smaller again takes less
    // memory. Set, the threshold is fixed: the C library would otherwise raise
    // it to the size of each large block freed and keep the next ones of that
    // size in its heap after they are freed.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    QApplication::setApplicationName(QStringLiteral("korvesta"));
    QApplication::setApplicationDisplayName(toQString(form1.caption));
    QApplication::setDesktopFileName(QStringLiteral("org.korvesta.Korvesta"));
    QApplication::setWindowIcon(
        QIcon::fromTheme(QStringLiteral("org.korvesta.Korvesta"), QIcon(QStringLiteral(":/korvesta/korvesta.png"))));
    // The language chosen before, or Arabic: its translations and its direction.
    useLanguage(languageInUse());
}

QRect placeWindow(const QRect& designed, const QRect& available, const QMargins& frame) {
    QRect framed = designed.marginsAdded(frame);
    framed.setSize(framed.size().boundedTo(available.size()));
    if (framed.right() > available.right()) framed.moveRight(available.right());
    if (framed.bottom() > available.bottom()) framed.moveBottom(available.bottom());
    if (framed.left() < available.left()) framed.moveLeft(available.left());
    if (framed.top() < available.top()) framed.moveTop(available.top());
    return framed.marginsRemoved(frame);
}

MainWindow::MainWindow() {
    setWindowTitle(toQString(form1.caption));
    const QRect designed(pixels(form1.clientLeft), pixels(form1.clientTop), pixels(form1.clientWidth),
                         pixels(form1.clientHeight));
    // A window manager tells the frame only once the window is shown: allow
    // for a generous title bar and border.
    const QMargins frame(4, 40, 4, 4);
    const QScreen* screen = QGuiApplication::screenAt(designed.topLeft());
    if (!screen) screen = QGuiApplication::primaryScreen();
    setGeometry(screen ? placeWindow(designed, screen->availableGeometry(), frame) : designed);
    m_hold = new InputHold(*this);
    build();
    m_labelPlaces = new LabelPlaces(
        [this](const QRect& area) {
            return NoticeBanner::inkIn(m_canvas->picture(QRect(m_canvas->mapFrom(this, area.topLeft()), area.size())),
                                       m_canvas->backColor());
        },
        this);
    m_notice = new NoticeBanner(*control("Picture1"), *m_labelPlaces, this);
    m_canvas->addCover(*m_notice);
    // The first texts are in place before any change event is connected.
    for (const Binding& binding : bindings)
        if (binding.event == Event::load) run(binding);
    // The colour buttons' faces start white, whatever the colours are: each
    // names the state's colour, and the background's the colour the window opened with.
    for (const ButtonRow& row : engineButtons) {
        const std::optional<ColorTarget> target = colorTarget(row.button);
        // Every description a button can be given, so that one put back by a lesson or by
        // a window built again is written anew in another language.
        learnDescription([name = row.name] { return buttonDescription(name); });
        if (!target) continue;
        for (std::int16_t index = 0; index < 16; ++index)
            learnDescription(
                [name = row.name, index] { return buttonDescription(name, shownColorName(paletteColor(index))); });
        if (target->paintsWindow)
            learnDescription([name = row.name, shown = m_canvas->backColor()] {
                return buttonDescription(name, windowColorName(shown));
            });
        const QString color = target->paintsWindow ? windowColorName(m_canvas->backColor())
                                                   : shownColorName(paletteColor(m_state.*target->index));
        m_engineButtons[static_cast<std::size_t>(row.button)]->setAccessibleDescription(
            buttonDescription(row.name, color));
    }
    bind();
}

MainWindow::~MainWindow() = default;

void MainWindow::learnDescription(std::function<QString()> describe) {
    QString text = describe();
    m_descriptionSources.insert(std::move(text), std::move(describe));
}

void MainWindow::build() {
    // The captions the engine gives the toggles, known from the start: a caption put
    // back by a lesson or by a window built again is written anew in another language.
    for (const ToggleCaptions& toggle : {gridCaptions, axesCaptions})
        for (const std::string_view caption : {toggle.draw, toggle.erase})
            m_captionSources.insert(panelCaption(caption), caption);
    createControls();
    placeFormulaPieces();
    indexControls();
    describeFormulas();
    watchFamilyBoxes();
    setTabOrder();
    setMinimumSize(minimumClientSize());
    fitPanel();
}

QWidget* MainWindow::createControl(const ControlSpec& entry, QWidget* parent) {
    const QString text = entry.kind == Kind::textBox ? toQString(entry.text) : panelCaption(entry.text);
    if (entry.kind == Kind::button) m_captionSources.insert(text, entry.text);
    switch (entry.kind) {
    case Kind::picture: {
        auto* frame = new FocusFramedPanel(parent);
        frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        frame->setLineWidth(panelBorder);
        frame->setAutoFillBackground(true);
        setBack(frame, QPalette::Window, QPalette::WindowText, entry.back);
        frame->setFocusPolicy(Qt::TabFocus);
        return frame;
    }
    case Kind::image: {
        auto* image = new QLabel(parent);
        image->setPixmap(QPixmap(QStringLiteral(":/korvesta/panel.jpg")));
        image->setScaledContents(true);
        return image;
    }
    case Kind::label: {
        auto* label = new FormulaLabel(text, parent);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(entry.align == Align::right ? Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter
                                                        : Qt::AlignCenter);
        label->setAttribute(Qt::WA_TranslucentBackground);
        setFore(label, entry.fore);
        return label;
    }
    case Kind::button: {
        auto* button = new FaceButton(text, toQColor(entry.back), parent);
        button->setAccessibleName(text);
        button->setToolTip(tableText(actionOf(entry.name)));
        button->setAccessibleDescription(buttonDescription(entry.name));
        return button;
    }
    case Kind::textBox: {
        auto* box = new NumberBox(text, tableText(entry.description), parent);
        box->setAlignment(Qt::AlignCenter);
        box->setFrame(entry.framed);
        setBack(box, QPalette::Base, QPalette::Text, entry.back);
        box->setTextMargins(0, 0, 0, 0);
        return box;
    }
    }
    return nullptr;
}

void MainWindow::createControls() {
    m_canvas = new Canvas(QSize(pixels(form1.clientWidth), pixels(form1.clientHeight)), this);
    m_canvas->setGeometry(rect());
    m_surface = std::make_unique<RecordingSurface>(*m_canvas, m_scene);
    m_surface->setBackColor(form1.back);
    m_canvas->setAccessibleName(QCoreApplication::translate("MainWindow", "منطقة الرسم"));
    m_camera = new CameraControl(
        *m_canvas, [this] { return freeArea(); }, [this] { render(); });
    m_render = std::make_unique<SceneRender>(
        *m_canvas,
        SceneRender::Source{.scene = [this]() -> const Scene& { return m_scene; },
                            .camera = [this] { return m_camera->camera(); },
                            .whenFree = [this](std::function<void()> command) { whenFree(std::move(command)); },
                            .failed = [this](const Error& error) { renderFailed(error); }});
    // A new pixel ratio draws the scene again, sharp at that ratio.
    connect(m_canvas, &Canvas::ratioChanged, this, [this] { render(); });
    connect(m_canvas, &Canvas::renderAbandoned, this, [this] { render(); });

    m_panelScroll = new PanelScroll(*this);
    QWidget* panel = nullptr;
    for (const ControlSpec& entry : controls) {
        QWidget* widget = createControl(entry, entry.inPanel ? panel : &m_panelScroll->sheet());
        if (entry.kind == Kind::picture) panel = widget;
        widget->setObjectName(toQString(entry.name));
        if (!entry.description.empty()) widget->setAccessibleName(tableText(entry.description));
        widget->setGeometry(pixelRect(entry));
        if (const std::optional<QFont> font = fontOf(entry.font)) widget->setFont(*font);
        m_widgets.push_back(widget);
    }
}

namespace {
Qt::Alignment alignmentOf(Align align, bool mirrored) {
    if (align == Align::centre) return Qt::AlignCenter;
    return (mirrored ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignAbsolute | Qt::AlignVCenter;
}
}  // namespace

void MainWindow::placeFormulaPieces() {
    const Notation& notation = currentNotation();
    const bool mirrored = notation.direction == Qt::LeftToRight;
    const Qt::LayoutDirection reading = notationLanguage() == QLatin1String("ar") ? Qt::RightToLeft : Qt::LeftToRight;
    // Every label and box at its designed place, each label with its caption.
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const ControlSpec& entry = controls[i];
        if (entry.kind != Kind::label && entry.kind != Kind::textBox) continue;
        m_widgets[i]->setGeometry(pixelRect(entry));
        if (auto* label = qobject_cast<FormulaLabel*>(m_widgets[i])) {
            label->setText(panelCaption(entry.text));
            label->setAlignment(alignmentOf(entry.align, mirrored));
            label->setDirection(reading);
        }
    }
    // A formula that reads left to right has its row mirrored across the row's
    // width: its boxes stand in the formula's left-to-right order in the same room.
    const auto windowX = [this](const QWidget* widget) { return widget->mapTo(this, QPoint(0, 0)).x(); };
    for (const FormulaFit& fit : formulaFits) {
        std::vector<QWidget*> row{control(fit.label)};
        for (const FormulaPart& part : fit.parts)
            for (std::string_view name : part.anchor)
                if (!name.empty()) row.push_back(control(name));
        if (mirrored) {
            int left = std::numeric_limits<int>::max(), right = std::numeric_limits<int>::min();
            for (const QWidget* widget : row) {
                left = std::min(left, windowX(widget));
                right = std::max(right, windowX(widget) + widget->width());
            }
            for (QWidget* widget : row)
                widget->move(widget->x() + left + right - 2 * windowX(widget) - widget->width(), widget->y());
        }
        std::vector<FormulaLabel::Part> parts;
        for (const FormulaPart& part : fit.parts) {
            FormulaLabel::Part& placed = parts.emplace_back(FormulaLabel::Part{panelCaption(part.text), {}});
            for (std::string_view name : part.anchor)
                if (!name.empty()) placed.anchor.push_back(control(name));
        }
        static_cast<FormulaLabel*>(row.front())->setParts(std::move(parts), notation.direction);
        // A label set in a formula, such as a denominator's "x −", reads as the formula does.
        for (QWidget* widget : row)
            if (auto* piece = qobject_cast<FormulaLabel*>(widget); piece && widget != row.front())
                piece->setDirection(notation.direction);
    }
    // A label may grow to hold its glyphs where it covers no control but the
    // picture behind it, inside the designed window.
    const QRect designed = QRect(0, 0, pixels(form1.clientWidth), pixels(form1.clientHeight))
                               .translated(-control("Picture1")->pos());  // in the panel
    std::vector<QWidget*> covering;
    for (std::size_t i = 0; i < controls.size(); ++i)
        if (controls[i].kind != Kind::picture && controls[i].kind != Kind::image) covering.push_back(m_widgets[i]);
    for (QWidget* widget : covering)
        if (auto* label = qobject_cast<FormulaLabel*>(widget)) label->growToHoldInk(covering, designed);
}

void MainWindow::applyNotation() {
    // A box being edited rests first, at the place it leaves, and takes the focus again at its new place.
    QWidget* focused = QApplication::focusWidget();
    const bool editing = focused && std::ranges::find(m_boxes, focused) != m_boxes.end();
    if (editing) focused->clearFocus();
    placeFormulaPieces();
    for (std::size_t i = 0; i < controls.size(); ++i)
        if (auto* button = qobject_cast<FaceButton*>(m_widgets[i])) {
            const auto source = m_captionSources.constFind(button->text());
            if (source == m_captionSources.cend()) continue;
            const QString caption = panelCaption(*source);
            m_captionSources.insert(caption, *source);
            button->setText(caption);
            button->setAccessibleName(caption);
        }
    for (FaceButton* button : m_engineButtons) {
        const auto describe = m_descriptionSources.constFind(button->accessibleDescription());
        if (describe == m_descriptionSources.cend()) continue;
        const std::function<QString()> again = *describe;
        learnDescription(again);
        button->setAccessibleDescription(again());
    }
    for (const std::function<void()>& describe : m_describers) describe();
    for (const std::function<void()>& listener : m_afterOperation) listener();
    for (QWidget* widget : findChildren<QWidget*>()) widget->update();
    if (editing) focused->setFocus(Qt::OtherFocusReason);
}

void MainWindow::describeFormulas() {
    for (const FamilySpec& family : families) {
        // The formula row: the label its coefficients stand in, with the labels set in it.
        const std::string_view first = controlName(family.coefficients.front().box);
        const auto fit = std::ranges::find_if(formulaFits, [&](const FormulaFit& f) {
            return std::ranges::any_of(f.parts,
                                       [&](const FormulaPart& p) { return std::ranges::count(p.anchor, first); });
        });
        std::vector<QWidget*> row{control(fit->label)};
        for (const FormulaPart& part : fit->parts)
            for (std::string_view name : part.anchor)
                if (!name.empty() && specOf(name).kind == Kind::label) row.push_back(control(name));
        const auto describe = [this, &family, row] {
            const MathText formula = formulaOfTexts(
                family, [this](std::string_view name) { return static_cast<QLineEdit*>(control(name))->text(); });
            const QString dir =
                currentNotation().direction == Qt::LeftToRight ? QStringLiteral("ltr") : QStringLiteral("rtl");
            for (QWidget* label : row) {
                label->setToolTip(QStringLiteral("<p dir=\"%1\">%2</p>").arg(dir, richText(formula)));
                label->setAccessibleDescription(spokenText(formula));
            }
        };
        describe();
        m_describers.push_back(describe);
        for (const FamilyBox& coefficient : family.coefficients)
            connect(m_boxes[static_cast<std::size_t>(coefficient.box)], &QLineEdit::textChanged, this, describe);
    }
}

void MainWindow::watchFamilyBoxes() {
    for (const FamilySpec& family : families) {
        std::vector<TextBox> boxes{family.start.box, family.end.box};
        for (const FamilyBox& coefficient : family.coefficients) boxes.push_back(coefficient.box);
        const auto heading = std::ranges::find_if(
            controls, [&](const ControlSpec& c) { return c.kind == Kind::label && c.text == family.heading; });
        QWidget* label = control(heading->name);
        const auto line = [this, &family] {
            const std::optional<BoxValues> values = familyValues(family);
            return values ? notated(
                                withLocalDigits(toQString(describeTransformation(family.id, *values, readerWording()))))
                          : QCoreApplication::translate("MainWindow", "في خانات الدالة ما ليس عددًا.");
        };
        const auto describe = [line, label] {
            const QString text = line();
            label->setToolTip(paragraph(text));
            label->setAccessibleDescription(text);
        };
        describe();
        m_describers.push_back(describe);
        for (const TextBox box : boxes) {
            auto* numberBox = static_cast<NumberBox*>(m_boxes[static_cast<std::size_t>(box)]);
            numberBox->setStepping(true);
            const auto check = [numberBox, box] {
                const QByteArray text = numberBox->text().toUtf8();
                try {
                    (void)toDouble(box, std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
                    numberBox->setFault({});
                } catch (const Error& error) {
                    numberBox->setFault(errorReason(error));
                }
            };
            connect(numberBox, &QLineEdit::textChanged, this, check);
            connect(numberBox, &QLineEdit::textChanged, this, describe);
        }
        // What the user types, not what a lesson or undo puts in the boxes.
        for (const FamilyBox& coefficient : family.coefficients)
            connect(m_boxes[static_cast<std::size_t>(coefficient.box)], &QLineEdit::textEdited, this,
                    [this, line] { say(line(), Saying::afterTyping); });
    }
}

std::optional<BoxValues> MainWindow::familyValues(const FamilySpec& family) const {
    BoxValues values{};
    values.fill(std::numeric_limits<double>::quiet_NaN());
    const auto take = [&](TextBox box) {
        const QByteArray text = m_boxes[static_cast<std::size_t>(box)]->text().toUtf8();
        const Parsed parsed = evaluate(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
        values[static_cast<std::size_t>(box)] = parsed.value.value_or(std::numeric_limits<double>::quiet_NaN());
        return parsed.value.has_value();
    };
    bool all = take(family.start.box) && take(family.end.box);
    for (const FamilyBox& coefficient : family.coefficients) all = take(coefficient.box) && all;
    if (!all) return std::nullopt;
    return values;
}

const FamilySpec* MainWindow::focusedFamily() const {
    const QWidget* focus = QApplication::focusWidget();
    for (std::size_t i = 0; i < textBoxCount; ++i)
        if (focus && m_boxes[i] == focus) return familyOf(static_cast<TextBox>(i));
    return nullptr;
}

int MainWindow::controlsHeight() const {
    // Every control that takes input down to the lowest, with a margin under it.
    constexpr int below = 3;
    int bottom = 0;
    for (std::size_t i = 0; i < controls.size(); ++i)
        if (controls[i].kind == Kind::button || controls[i].kind == Kind::textBox)
            bottom = std::max(bottom, m_widgets[i]->geometry().bottom() + 1);
    return bottom + below;
}

QSize MainWindow::minimumClientSize() const {
    // The panel whole across; a window placed lower than its controls need, on a
    // small screen, may be as low as it was placed, its panel scrolling beside a bar.
    const int width = control("Picture1")->width(), needed = controlsHeight();
    return height() < needed ? QSize(width + m_panelScroll->barWidth(), height()) : QSize(width, needed);
}

void MainWindow::fitPanel() {
    m_panelScroll->fit(*control("Picture1"), size(), controlsHeight(), pixels(form1.clientHeight));
}

void MainWindow::indexControls() {
    for (const TextBoxRow& row : textBoxes)
        m_boxes[static_cast<std::size_t>(row.box)] = static_cast<QLineEdit*>(control(row.name));
    for (const ButtonRow& row : engineButtons)
        m_engineButtons[static_cast<std::size_t>(row.button)] = static_cast<FaceButton*>(control(row.name));
}

void MainWindow::setTabOrder() {
    for (std::size_t i = 0; i + 1 < tabOrder.size(); ++i)
        QWidget::setTabOrder(control(tabOrder[i]), control(tabOrder[i + 1]));
    control(tabOrder.front())->setFocus(Qt::OtherFocusReason);
}

void MainWindow::bind() {
    for (const Binding& binding : bindings) {
        QWidget* widget = control(binding.control);
        switch (binding.event) {
        case Event::load: break;  // run once by the constructor
        case Event::change:
            connect(static_cast<QLineEdit*>(widget), &QLineEdit::textChanged, this, [this, &binding] { run(binding); });
            break;
        case Event::click:
            connect(static_cast<QPushButton*>(widget), &QPushButton::clicked, this, [this, &binding] { run(binding); });
            if (binding.operation == endProgram) m_hold->setExitControl(widget);
            break;
        }
    }
}

QRect MainWindow::freeArea() const {
    const QWidget* panel = control("Picture1");
    const int left =
        std::clamp(m_canvas->mapFromGlobal(panel->mapToGlobal(QPoint(panel->width(), 0))).x(), 0, m_canvas->width());
    return {left, 0, m_canvas->width() - left, m_canvas->height()};
}

QWidget* MainWindow::control(std::string_view name) const {
    for (std::size_t i = 0; i < controls.size() && i < m_widgets.size(); ++i)
        if (controls[i].name == name) return m_widgets[i];
    return nullptr;
}

void MainWindow::whenFree(std::function<void()> command) {
    if (!m_ending) m_hold->later(std::move(command));
}

void MainWindow::run(const Binding& binding) {
    // Operations never overlap. What reaches a control without an event that
    // could wait (an accessible press, for one) waits here; the exit button ends
    // the program at once.
    if (m_running) {
        if (binding.operation == endProgram) quit();
        else whenFree([this, &binding] { run(binding); });
        return;
    }
    if (m_ending) return;
    m_running = true;
    m_runningControl = binding.control;
    m_lastError.reset();
    m_drawn.reset();
    m_runTime.start();
    m_hold->begin();
    if (binding.event == Event::change) ++m_centreEdits;
    // What a button runs can be undone; the start, the edits of the boxes and the exit cannot.
    const bool undoable = binding.event == Event::click && binding.operation != endProgram;
    std::optional<Snapshot> before;
    const std::size_t mark = m_scene.size();
    if (undoable) before = snapshot();
    Platform platform{*m_surface, *this, *this};
    std::optional<QString> failure;
    std::optional<TextBox> box;
    try {
        binding.operation(m_state, platform);
    } catch (const Error& error) {
        m_lastError = error.kind();
        if (error.kind() != ErrorKind::cancelled) failure = errorMessage(error, binding.action);
        box = error.box();
    } catch (const std::exception&) {
        failure = unexpectedFailureMessage(binding.action);
    }
    // What the operation drew goes to the screen first; the undo step, the
    // listeners and the notice come after it.
    if (!m_ending) m_canvas->showChanges();
    if (before && !m_ending) keepUndo(std::move(*before), mark);
    m_hold->end();
    delete m_progress;  // no code of the dialog is running now
    m_progress = nullptr;
    m_running = false;
    if (m_ending) return;
    for (const std::function<void()>& listener : m_afterOperation) listener();
    // A Draw that left out something asked says so in a notice, one that drew it all
    // to assistive tools alone; a Draw that failed, in its message instead.
    const bool stopped = m_lastError == ErrorKind::cancelled;
    if (m_drawn && (!m_lastError || stopped)) {
        const DrawNotice told = drawNotice(*m_drawn, stopped, [this](std::string_view name) {
            return static_cast<QLineEdit*>(control(name))->text();
        });
        if (told.shows) m_notice->showNotice(told.text, NoticeBanner::showTime);
        else m_notice->tell(told.text);
        say(told.spoken);
    }
    if (failure) report(*failure, box);
    m_hold->deliver();
}

MainWindow::Snapshot MainWindow::snapshot() const {
    Snapshot s{m_state, {}, m_centreEdits, {}};
    for (std::size_t i = 0; i < engineButtonCount; ++i) {
        const FaceButton* button = m_engineButtons[i];
        s.looks[i] = {button->text(), button->accessibleName(), button->accessibleDescription(), button->face()};
    }
    for (const auto& capture : m_undoStates) s.more.push_back(capture());
    return s;
}

void MainWindow::restore(const Snapshot& s) {
    m_state = s.state;
    // The boxes are not undone: a centre edited since still differs from the view.
    if (m_centreEdits != s.centreEdits) m_state.viewChanged = 1;
    for (std::size_t i = 0; i < engineButtonCount; ++i) {
        FaceButton* button = m_engineButtons[i];
        // A look kept in another language is written in the one in use.
        const auto caption = m_captionSources.constFind(s.looks[i].caption);
        const auto describe = m_descriptionSources.constFind(s.looks[i].description);
        button->setText(caption == m_captionSources.cend() ? s.looks[i].caption : panelCaption(*caption));
        button->setAccessibleName(caption == m_captionSources.cend() ? s.looks[i].name : button->text());
        button->setAccessibleDescription(describe == m_descriptionSources.cend() ? s.looks[i].description
                                                                                 : (*describe)());
        button->setFace(s.looks[i].face);
    }
    for (const UndoHistory::Restore& more : s.more) more();
}

void MainWindow::keepUndo(Snapshot before, std::size_t mark) {
    Snapshot after = snapshot();
    // The current point carries nothing from one operation to the next.
    const auto lasting = [](PlotState state) {
        state.curX = state.curY = 0;
        return state;
    };
    if (!m_scene.changedSince(mark) && lasting(before.state) == lasting(after.state) && before.looks == after.looks)
        return;
    m_history.add(
        mark, [self = m_self, before = std::move(before)] { (*self)->restore(before); },
        [self = m_self, after = std::move(after)] { (*self)->restore(after); });
}

MainWindow::Lesson MainWindow::lesson() const {
    Lesson lesson{{}, m_state, snapshot().looks, m_camera->zoom(), m_camera->pan(), m_scene.operations(), {}};
    for (std::size_t i = 0; i < textBoxCount; ++i) lesson.texts[i] = m_boxes[i]->text();
    lesson.notation = toQString(chosenNotation().key);
    return lesson;
}

MainWindow::Held MainWindow::held() const {
    Held h{snapshot(), {}, m_camera->zoom(), m_camera->pan(), &chosenNotation()};
    for (std::size_t i = 0; i < textBoxCount; ++i) h.texts[i] = m_boxes[i]->text();
    return h;
}

void MainWindow::putBack(const Held& h) {
    if (h.notation != &chosenNotation()) {
        useNotation(*h.notation, notationLanguage());
        applyNotation();
    }
    // The boxes first: an edit of the centre marks the view changed, and the
    // state put back after it says whether it was.
    for (std::size_t i = 0; i < textBoxCount; ++i) m_boxes[i]->setText(h.texts[i]);
    Snapshot s = h.snapshot;
    s.centreEdits = m_centreEdits;
    restore(s);
    m_camera->setView(h.zoom, h.pan);
}

std::optional<QString> MainWindow::openLesson(const Lesson& lesson) {
    if (m_running || m_ending) return std::nullopt;
    Scene opened = Scene::fromOperations(lesson.scene);
    if (const std::optional<Error> failure = opened.firstFailure())
        return QCoreApplication::translate("MainWindow", "لا يمكن رسم ما فيه من جديد: %1").arg(errorReason(*failure));
    Held after = held();
    after.snapshot = {lesson.state, lesson.looks, m_centreEdits, {}};
    after.texts = lesson.texts;
    after.zoom = lesson.zoom;
    after.pan = lesson.pan;
    if (const Notation* notation = notationNamed(lesson.notation)) after.notation = notation;
    swapIn(std::move(opened), std::move(after));
    return std::nullopt;
}

void MainWindow::swapIn(Scene scene, Held after) {
    // The step swaps the whole scene: undo cuts nothing off the new scene and
    // puts the one before it back in its place.
    const auto step = [self = m_self](const Scene& s, const Held& h) {
        MainWindow& window = **self;
        window.m_scene = s;
        window.putBack(h);
        window.render();
    };
    m_history.add(
        scene.size(), [step, before = m_scene, was = held()] { step(before, was); },
        [step, scene, after] { step(scene, after); });
    step(scene, after);
    for (const std::function<void()>& listener : m_afterOperation) listener();
}

void MainWindow::removeDraw(std::size_t index) {
    if (m_running || m_ending || index >= m_scene.draws().size()) return;
    swapIn(m_scene.withoutDraws([index](std::size_t i, const DrawRecord&) { return i == index; }), held());
}

void MainWindow::removeDraws(const std::function<bool(const DrawRecord&)>& which) {
    if (m_running || m_ending) return;
    Scene kept = m_scene.withoutDraws([&which](std::size_t, const DrawRecord& draw) { return which(draw); });
    if (kept.size() != m_scene.size()) swapIn(std::move(kept), held());
}

void MainWindow::takeOver(MainWindow& old) {
    // The texts the old window wrote, to write them anew in the language in use.
    for (auto it = old.m_captionSources.cbegin(); it != old.m_captionSources.cend(); ++it)
        if (!m_captionSources.contains(it.key())) m_captionSources.insert(it.key(), it.value());
    for (auto it = old.m_descriptionSources.cbegin(); it != old.m_descriptionSources.cend(); ++it)
        if (!m_descriptionSources.contains(it.key())) m_descriptionSources.insert(it.key(), it.value());
    m_scene = old.m_scene;
    putBack(old.held());
    m_centreEdits = old.m_centreEdits;
    m_state = old.m_state;
    // What was done there is undone here: the steps act on whichever window holds them.
    m_history.takeSteps(old.m_history);
    *old.m_self = this;
    m_self = old.m_self;
    render();
    for (const std::function<void()>& listener : m_afterOperation) listener();
}

void MainWindow::undo() {
    if (m_running || m_ending) return;
    const bool undoing = m_history.canUndo();
    m_history.undo();
    for (const std::function<void()>& listener : m_afterOperation) listener();
    if (undoing) sayUndone(QCoreApplication::translate("MainWindow", "تراجع"));
}

void MainWindow::redo() {
    if (m_running || m_ending) return;
    const bool redoing = m_history.canRedo();
    m_history.redo();
    for (const std::function<void()>& listener : m_afterOperation) listener();
    if (redoing) sayUndone(QCoreApplication::translate("MainWindow", "إعادة"));
}

void MainWindow::sayUndone(const QString& command) {
    const auto curves = static_cast<std::int64_t>(m_scene.draws().size());
    say(curves == 0 ? QCoreApplication::translate("MainWindow", "%1. لا منحنى في الرسم.").arg(command)
                    : QCoreApplication::translate("MainWindow", "%1. عدد المنحنيات في الرسم: %2.")
                          .arg(command, spokenText(mathWriter().number(Number(curves)))));
}

void MainWindow::render() {
    if (m_render) m_render->render();
}

void MainWindow::renderFailed(const Error& error) {
    // What is drawn up to the failure shows, and the scene stays as it is.
    whenFree([this, error] {
        report(QCoreApplication::translate("MainWindow", "تعذّر رسم الصورة من جديد: %1").arg(errorReason(error)),
               std::nullopt);
    });
}

void MainWindow::report(const QString& message, std::optional<TextBox> box) {
    QMessageBox dialog(QMessageBox::Critical, toQString(form1.caption), message, QMessageBox::Ok, this);
    dialog.setLayoutDirection(QGuiApplication::layoutDirection());
    dialog.exec();
    if (box) {
        QLineEdit* offending = m_boxes[static_cast<std::size_t>(*box)];
        offending->setFocus(Qt::OtherFocusReason);
        offending->selectAll();
    }
}

std::string MainWindow::text(TextBox box) const { return m_boxes[static_cast<std::size_t>(box)]->text().toStdString(); }

void MainWindow::setCaption(Button button, std::string_view caption) {
    FaceButton* target = m_engineButtons[static_cast<std::size_t>(button)];
    target->setText(panelCaption(caption));
    m_captionSources.insert(target->text(), caption);
    target->setAccessibleName(target->text());
}

void MainWindow::setBackColor(Button button, Color color) {
    FaceButton* target = m_engineButtons[static_cast<std::size_t>(button)];
    target->setFace(toQColor(color));
    target->setAccessibleDescription(buttonDescription(controlName(button), shownColorName(color)));
}

bool MainWindow::drawProgress(std::uint64_t done, std::uint64_t total) {
    if (!m_progress) {
        if (m_runTime.elapsed() < progressDelay) return true;
        // A title and a close button, which cancels as the button does; nothing to minimise or maximise.
        m_progress = new QProgressDialog(
            this, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
        m_progress->setLabelText(progressText(m_runningControl));
        m_progress->setCancelButtonText(cancelText());
        m_progress->setWindowTitle(toQString(form1.caption));
        // Not modal: Qt would discard the input to a window that a modal dialog
        // blocks, and that input is to wait for the end of the Draw instead.
        m_progress->setWindowModality(Qt::NonModal);
        // Keys typed meanwhile still go to the window, to wait there.
        m_progress->setAttribute(Qt::WA_ShowWithoutActivating);
        m_progress->setRange(0, 1000);
        m_progress->setAutoClose(false);
        m_progress->setAutoReset(false);
        m_progress->setMinimumDuration(0);
        m_progress->show();
        m_hold->setOperationWindow(m_progress);
    }
    const double fraction = total == 0 ? 0 : std::min(1.0, double(done) / double(total));
    m_progress->setValue(static_cast<int>(fraction * 999));
    QApplication::processEvents();  // the points so far show, the cancel button works, input is held back
    return !m_progress->wasCanceled() && !m_hold->stopRequested() && !m_ending;
}

void MainWindow::drew(const DrawRecord& record) {
    m_scene.drew(record);
    m_drawn = record;
}

std::optional<ShownArea> MainWindow::shownArea() const {
    const QRect free = freeArea();
    const QPointF corner = m_canvas->userAt(free.topLeft()),
                  opposite = m_canvas->userAt(free.bottomRight() + QPoint(1, 1));
    return ShownArea{std::min(corner.x(), opposite.x()), std::max(corner.x(), opposite.x()),
                     std::min(corner.y(), opposite.y()), std::max(corner.y(), opposite.y())};
}

void MainWindow::notice(Notice notice) { showNotice(noticeText(notice), NoticeBanner::showTime); }

void MainWindow::showNotice(const QString& text, int time) {
    m_notice->showNotice(text, time);
    say(text);
}

void MainWindow::say(const QString& words, Saying when) {
    for (const auto& listener : m_saidListeners) listener(words, when);
}

void MainWindow::setExitKeys(QList<QKeySequence> keys) {
    m_hold->setExitKeys(std::move(keys), [this] { quit(); });
}

void MainWindow::quit() {
    // The window closes now; the event loop ends before any later event runs,
    // and a running Draw stops at its next progress report.
    m_ending = true;
    m_hold->discard();
    close();
    QApplication::quit();
}

void MainWindow::showEvent(QShowEvent* event) {
    m_ending = false;  // shown again after it closed, the window is live again
    QWidget::showEvent(event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Closing the window ends the program, also in the middle of a Draw.
    m_ending = true;
    m_hold->discard();
    event->accept();
    if (m_running) QApplication::quit();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    const Camera before = m_camera->camera();
    m_canvas->setGeometry(rect());
    fitPanel();
    m_camera->fit();
    // The canvas's image is as large as the canvas: grown back under the same
    // camera, what lay beyond it is drawn again.
    if (m_camera->camera() == before && event->size() != event->oldSize()) render();
    QWidget::resizeEvent(event);
}

}  // namespace korvesta
