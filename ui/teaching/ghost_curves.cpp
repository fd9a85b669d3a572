#include "ui/teaching/ghost_curves.h"

#include <QAction>
#include <QEvent>
#include <QPainter>
#include <QPen>
#include <array>
#include <optional>
#include <vector>

#include "engine/families.h"
#include "platform/qt/color.h"
#include "ui/menu/commands.h"
#include "ui/teaching/curve_preview.h"
#include "ui/window/main_window.h"

namespace korvesta {

namespace {

// The Draw of each family before its latest, in the view in force.
std::array<std::optional<DrawRecord>, familyCount> previousDraws(const Scene& scene) {
    std::array<std::vector<DrawRecord>, familyCount> byFamily;
    for (const DrawRecord& record : scene.drawsInView())
        if (record.family < familyCount) byFamily[record.family].push_back(record);
    std::array<std::optional<DrawRecord>, familyCount> previous;
    for (std::size_t i = 0; i < familyCount; ++i)
        if (byFamily[i].size() >= 2) previous[i] = byFamily[i][byFamily[i].size() - 2];
    return previous;
}

}  // namespace

GhostCurves::GhostCurves(MainWindow& window) : QWidget(&window), m_window(window) {
    setObjectName(QStringLiteral("ghostCurves"));
    setAccessibleName(tr("المنحنيات السابقة"));
    setLayoutDirection(Qt::LeftToRight);  // placed by the drawing's coordinates, never mirrored
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);

    Canvas& canvas = window.canvas();
    m_switch = new QAction(tr("إظهار المنحنى السابق"), &canvas);
    m_switch->setObjectName(QStringLiteral("ghostSwitch"));
    m_switch->setCheckable(true);
    addViewSwitch(canvas, m_switch);
    connect(m_switch, &QAction::toggled, this, &GhostCurves::follow);
    window.afterEachOperation([ghosts = QPointer(this)] {
        if (ghosts) ghosts->follow();
    });
    connect(&canvas, &Canvas::mappingChanged, this, qOverload<>(&QWidget::update));
    canvas.installEventFilter(this);
    if (QWidget* panel = window.control("Picture1")) stackUnder(panel);
    place();
    hide();
}

bool GhostCurves::switchedOn() const { return m_switch->isChecked(); }

void GhostCurves::switchOn(bool on) { m_switch->setChecked(on); }

int GhostCurves::shown() const {
    if (!switchedOn()) return 0;
    int count = 0;
    for (const std::optional<DrawRecord>& record : previousDraws(m_window.scene())) count += record.has_value();
    return count;
}

void GhostCurves::follow() {
    setVisible(shown() > 0);
    update();
}

bool GhostCurves::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize && watched == &m_window.canvas()) place();
    return QWidget::eventFilter(watched, event);
}

void GhostCurves::place() {
    const QRect free = m_window.freeArea();
    setGeometry(QRect(m_window.canvas().mapTo(&m_window, free.topLeft()), free.size()));
}

void GhostCurves::paintEvent(QPaintEvent*) {
    if (size() != m_window.freeArea().size()) place();
    QPainter painter(this);
    paintOn(painter);
}

void GhostCurves::paintOn(QPainter& painter) const {
    if (!switchedOn()) return;
    for (const std::optional<DrawRecord>& record : previousDraws(m_window.scene())) {
        if (!record) continue;
        // Up to the last x it sampled: a Draw that stopped early ends there.
        const double step = families[record->family].step;
        const double last = std::min(record->end, record->start + double(record->samples - 1) * step);
        QColor color = toQColor(record->color);
        color.setAlpha(bandAlpha);
        paintCurve(painter, m_window, static_cast<FamilyId>(record->family), record->values, record->start, last,
                   QPen(color, bandWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
}

}  // namespace korvesta
