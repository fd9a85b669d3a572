#include "ui/overlays/overlay.h"

#include <QEvent>
#include <QPainter>

#include "ui/controls/label_places.h"
#include "ui/window/main_window.h"

namespace korvesta {

Overlay::Overlay(MainWindow& window, const QString& name, const QString& shown)
    : QWidget(&window), m_window(window), m_canvas(&window.canvas()), m_places(&window.labelPlaces()) {
    setObjectName(name);
    setAccessibleName(shown);
    setLayoutDirection(Qt::LeftToRight);  // placed by the drawing's coordinates, never mirrored
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    window.canvas().installEventFilter(this);
    // A zoom or a move of the picture moves what it shows with it.
    connect(&window.canvas(), &Canvas::mappingChanged, this, qOverload<>(&QWidget::update));
    stackUnderPanel(*this, window);
    place();
    hide();
}

void Overlay::stackUnderPanel(QWidget& widget, MainWindow& window) {
    QWidget* panel = window.control("Picture1");
    // Only a sibling can be stacked under.
    while (panel && panel->parentWidget() != &window) panel = panel->parentWidget();
    if (panel) widget.stackUnder(panel);
}

void Overlay::refresh() {
    setVisible(shows());
    update();
}

bool Overlay::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_canvas && event->type() == QEvent::Resize) {
        place();
        update();
    }
    return QWidget::eventFilter(watched, event);
}

void Overlay::paintEvent(QPaintEvent*) {
    if (size() != m_window.freeArea().size()) place();
    QPainter painter(this);
    paint(painter);
}

std::vector<QRect> Overlay::othersLabels() const {
    std::vector<QRect> labels = m_places ? m_places->taken(this) : std::vector<QRect>();
    for (QRect& label : labels) label.translate(-pos());
    return labels;
}

void Overlay::holdLabels(const std::vector<QRect>& labels) {
    if (!m_places) return;
    std::vector<QRect> held;
    for (const QRect& label : labels) held.push_back(label.translated(pos()));
    m_places->hold(this, std::move(held));
}

void Overlay::hideEvent(QHideEvent* event) {
    if (m_places) m_places->hold(this, {});
    QWidget::hideEvent(event);
}

void Overlay::place() {
    const QRect free = m_window.freeArea();
    setGeometry(QRect(m_window.canvas().mapTo(&m_window, free.topLeft()), free.size()));
    placed();
}

}  // namespace korvesta
