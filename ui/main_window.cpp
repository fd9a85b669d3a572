/*
 * Builds the window from the tables of the form's description and runs the operation bound to a
 * control when its text changes or it is clicked. The constructor creates and indexes the
 * controls, runs the load operations and then connects the signals; the later steps look up
 * widgets the earlier ones made. run() hands an operation the state and a Platform made of the
 * canvas and this window, turns what it throws into a message and reports it. drawProgress
 * processes events in the middle of a run, so m_running turns away an operation that would start
 * inside another.
 */
#include "ui/main_window.h"

#include <QApplication>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <algorithm>

#include "platform/error.h"
#include "platform/qt/color.h"
#include "ui/face_button.h"
#include "ui/formula_label.h"
#include "ui/messages.h"
#include "ui/picture_actions.h"
#include "ui/text.h"

namespace korvesta {

namespace {

constexpr int panelBorder = 2;  // the picture box's sunken frame, in pixels

// Dividing as a double and rounding gives the nearest pixel, where an integer division would cut
// the fraction off.
int pixels(int twips) { return static_cast<int>(std::lround(twips / double(twipsPerPixel))); }

// A child widget's coordinates count from the outer edge of its parent, frame included. A control
// at 0, 0 in the panel is therefore placed at 2, 2, inside the border; its size stays as it is.
QRect pixelRect(const ControlSpec& entry) {
    const int offset = entry.inPanel ? panelBorder : 0;
    return {pixels(entry.left) + offset, pixels(entry.top) + offset, pixels(entry.width), pixels(entry.height)};
}

// Empty for the standard size, so the widget keeps the font it already has.
std::optional<QFont> fontOf(FontSize size) {
    double points = 0;
    switch (size) {
    case FontSize::standard: return std::nullopt;
    case FontSize::pt12: points = 12; break;
    case FontSize::pt11_25: points = 11.25; break;
    case FontSize::pt9_75: points = 9.75; break;
    }
    // Arial where the system has it; otherwise metric-compatible Latin and a
    // matching Arabic face, named rather than left to chance.
    QFont font;
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("Noto Sans Arabic")});
    font.setWeight(QFont::Bold);
    font.setPointSizeF(points);
    return font;
}

// noColor leaves the palette untouched. Otherwise a copy is changed in one role and set back, so
// the other roles stay.
void setColor(QWidget* widget, QPalette::ColorRole role, Color color) {
    if (color == noColor) return;
    QPalette palette = widget->palette();
    palette.setColor(role, toQColor(color));
    widget->setPalette(palette);
}

}  // namespace

void configureApplication() {
    QApplication::setApplicationName(QStringLiteral("korvesta"));
    QApplication::setApplicationDisplayName(toQString(form1.caption));
    QApplication::setDesktopFileName(QStringLiteral("org.korvesta.Korvesta"));
    QApplication::setLayoutDirection(Qt::RightToLeft);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/korvesta/korvesta.png")));
}

MainWindow::MainWindow() {
    setWindowTitle(toQString(form1.caption));
    setGeometry(pixels(form1.clientLeft), pixels(form1.clientTop), pixels(form1.clientWidth),
                pixels(form1.clientHeight));
    build();
    // The first texts are in place before any change event is connected.
    for (const Binding& binding : bindings)
        if (binding.event == Event::load) run(binding);
    bind();
    new PictureActions(*this);  // copy, save and print; the readout, the help and the tooltips
}

MainWindow::~MainWindow() = default;

// createControls comes first because the other three steps find their widgets through control(),
// which searches the list it fills.
void MainWindow::build() {
    createControls();
    placeFormulaPieces();
    indexControls();
    setTabOrder();
}

// Makes the widget for one entry as a child of parent, which owns it. Name, geometry and font are
// set by createControls.
QWidget* MainWindow::createControl(const ControlSpec& entry, QWidget* parent) {
    const QString text = toQString(entry.text);
    switch (entry.kind) {
    case Kind::picture: {
        auto* frame = new QFrame(parent);
        frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        frame->setLineWidth(panelBorder);
        frame->setAutoFillBackground(true);
        setColor(frame, QPalette::Window, entry.back);
        // A plain frame takes no focus by itself; this lets the Tab key reach it.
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
        // A label named in formulaFits has to be a FormulaLabel, since placeFormulaPieces casts it
        // to one without a check.
        const bool formula = std::any_of(formulaFits.begin(), formulaFits.end(),
                                         [&](const FormulaFit& fit) { return fit.label == entry.name; });
        auto* label = formula ? new FormulaLabel(text, parent) : new QLabel(text, parent);
        // Keeps a caption containing characters such as < from being taken for rich text.
        label->setTextFormat(Qt::PlainText);
        // The application runs right to left, where Qt mirrors AlignRight to the left edge unless
        // AlignAbsolute goes with it.
        label->setAlignment(entry.align == Align::right ? Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter
                                                        : Qt::AlignCenter);
        label->setAttribute(Qt::WA_TranslucentBackground);
        setColor(label, QPalette::WindowText, entry.fore);
        return label;
    }
    case Kind::button: {
        auto* button = new FaceButton(text, toQColor(entry.back), parent);
        // This is the default; createControls replaces it where the entry has a description.
        button->setAccessibleName(text);
        return button;
    }
    case Kind::textBox: {
        auto* box = new QLineEdit(text, parent);
        box->setAlignment(Qt::AlignCenter);
        box->setFrame(entry.framed);
        setColor(box, QPalette::Base, entry.back);
        box->setTextMargins(0, 0, 0, 0);
        return box;
    }
    }
    return nullptr;
}

void MainWindow::createControls() {
    // Created before the other children, so the canvas lies beneath them in the stacking order.
    m_canvas = new Canvas(this);
    m_canvas->setGeometry(rect());
    m_canvas->setBackColor(form1.back);

    // Remembers the last picture box met. Its entry must stand in the table before the entries
    // inside it, for they take it as their parent.
    QWidget* panel = nullptr;
    for (const ControlSpec& entry : controls) {
        QWidget* widget = createControl(entry, entry.inPanel ? panel : this);
        if (entry.kind == Kind::picture) panel = widget;
        widget->setObjectName(toQString(entry.name));
        if (!entry.description.empty()) widget->setAccessibleName(toQString(entry.description));
        widget->setGeometry(pixelRect(entry));
        if (const std::optional<QFont> font = fontOf(entry.font)) widget->setFont(*font);
        // m_widgets runs parallel to the controls table; control() relies on equal indices.
        m_widgets.push_back(widget);
    }
}

void MainWindow::placeFormulaPieces() {
    for (const FormulaFit& fit : formulaFits) {
        std::vector<FormulaLabel::Part> parts;
        for (const FormulaPart& part : fit.parts) {
            // The reference stays valid only until the next emplace_back, so it is used within
            // this pass alone.
            FormulaLabel::Part& placed = parts.emplace_back(FormulaLabel::Part{toQString(part.text), {}});
            for (std::string_view name : part.anchor)
                if (!name.empty()) placed.anchor.push_back(control(name));
        }
        static_cast<FormulaLabel*>(control(fit.label))->setParts(std::move(parts));
    }
}

// The enumerators of TextBox and Button serve as indices, so text(), setCaption() and report()
// reach a widget without a search by name.
void MainWindow::indexControls() {
    for (std::size_t i = 0; i < textBoxCount; ++i)
        m_boxes[i] = static_cast<QLineEdit*>(control(controlName(static_cast<TextBox>(i))));
    for (std::size_t i = 0; i < m_engineButtons.size(); ++i)
        m_engineButtons[i] = static_cast<FaceButton*>(control(controlName(static_cast<Button>(i))));
}

void MainWindow::setTabOrder() {
    // Links neighbours pair by pair: for A, B, C it sets A before B, then B before C. The QWidget
    // prefix is needed because this method hides the static one of the same name.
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
            // The lambda holds a reference to the table's entry and not a copy, so the table must
            // outlive the connection. textChanged also fires when code sets the text, not just
            // when the user types.
            connect(static_cast<QLineEdit*>(widget), &QLineEdit::textChanged, this, [this, &binding] { run(binding); });
            break;
        case Event::click:
            connect(static_cast<QPushButton*>(widget), &QPushButton::clicked, this, [this, &binding] { run(binding); });
            break;
        }
    }
}

// A linear search by name that gives null for an unknown one. The second bound keeps the index
// within the widgets made so far.
QWidget* MainWindow::control(std::string_view name) const {
    for (std::size_t i = 0; i < controls.size() && i < m_widgets.size(); ++i)
        if (controls[i].name == name) return m_widgets[i];
    return nullptr;
}

void MainWindow::run(const Binding& binding) {
    // An event that arrives during a run is dropped, not queued.
    if (m_running) return;  // operations never overlap
    m_running = true;
    m_lastError.reset();
    m_runTime.start();
    Platform platform{*m_canvas, *this, *this};
    std::optional<QString> failure;
    std::optional<TextBox> box;
    try {
        binding.operation(m_state, platform);
    } catch (const Error& error) {
        m_lastError = error.kind();
        // A cancelled run is kept in m_lastError but shows no message, as the user asked for it.
        if (error.kind() != ErrorKind::cancelled) failure = errorMessage(error, binding.action);
        box = error.box();
    } catch (const std::exception&) {
        failure = unexpectedFailureMessage(binding.action);
    }
    // The progress dialog goes before any message is shown. It is deleted later, from the event
    // loop, and the null pointer makes the next run start without one.
    if (m_progress) {
        m_progress->deleteLater();
        m_progress = nullptr;
    }
    // Cleared before report(), whose dialog runs an event loop of its own.
    m_running = false;
    if (failure) report(*failure, box);
}

void MainWindow::report(const QString& message, std::optional<TextBox> box) {
    QMessageBox dialog(QMessageBox::Critical, toQString(form1.caption), message, QMessageBox::NoButton, this);
    dialog.addButton(QStringLiteral("حسنًا"), QMessageBox::AcceptRole);
    dialog.setLayoutDirection(Qt::RightToLeft);
    dialog.exec();
    // Done after the dialog has closed, so the focus stays in the box, and with its text selected
    // the next typing replaces it.
    if (box) {
        QLineEdit* offending = m_boxes[static_cast<std::size_t>(*box)];
        offending->setFocus(Qt::OtherFocusReason);
        offending->selectAll();
    }
}

std::string MainWindow::text(TextBox box) const { return m_boxes[static_cast<std::size_t>(box)]->text().toStdString(); }

void MainWindow::setCaption(Button button, std::string_view caption) {
    FaceButton* target = m_engineButtons[static_cast<std::size_t>(button)];
    target->setText(toQString(caption));
    // Keeps what assistive tools read in step with the caption shown.
    target->setAccessibleName(target->text());
}

void MainWindow::setBackColor(Button button, Color color) {
    m_engineButtons[static_cast<std::size_t>(button)]->setFace(toQColor(color));
}

// Returns false once the user has cancelled. Until progressDelay has passed since the start of the
// run it shows nothing and processes no events, so short runs raise no dialog.
bool MainWindow::drawProgress(std::uint64_t done, std::uint64_t total) {
    if (!m_progress) {
        if (m_runTime.elapsed() < progressDelay) return true;
        m_progress = new QProgressDialog(QStringLiteral("جارٍ رسم المنحنى…"), QStringLiteral("إلغاء"), 0, 1000, this);
        m_progress->setWindowTitle(toQString(form1.caption));
        m_progress->setWindowModality(Qt::ApplicationModal);
        // Without these two the dialog could hide or reset itself at its maximum while the run
        // still uses it; run() removes it.
        m_progress->setAutoClose(false);
        m_progress->setAutoReset(false);
        m_progress->setMinimumDuration(0);
        m_progress->show();
    }
    const double fraction = total == 0 ? 0 : std::min(1.0, double(done) / double(total));
    // Scaled to 999 of 1000, so the bar stays below its maximum even when done equals total; half
    // way gives 499. A total of 0 counts as no progress.
    m_progress->setValue(static_cast<int>(fraction * 999));
    QApplication::processEvents();  // the points so far show, and the cancel button works
    return !m_progress->wasCanceled();
}

void MainWindow::quit() {
    // The window closes now; the event loop ends before any later event runs.
    close();
    QApplication::quit();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    // The canvas is in no layout, so it is fitted to the window by hand.
    m_canvas->setGeometry(rect());
    QWidget::resizeEvent(event);
}

}  // namespace korvesta
