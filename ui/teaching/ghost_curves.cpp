#include "ui/teaching/ghost_curves.h"

#include <QAction>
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

GhostCurves::GhostCurves(MainWindow& window) : Overlay(window, QStringLiteral("ghostCurves"), tr("المنحنيات السابقة")) {
    Canvas& canvas = window.canvas();
    m_switch = new QAction(tr("إظهار المنحنى السابق"), &canvas);
    m_switch->setObjectName(QStringLiteral("ghostSwitch"));
    m_switch->setCheckable(true);
    addViewSwitch(canvas, m_switch);
    connect(m_switch, &QAction::toggled, this, &GhostCurves::refresh);
    window.afterEachOperation([ghosts = QPointer(this)] {
        if (ghosts) ghosts->refresh();
    });
}

bool GhostCurves::switchedOn() const { return m_switch->isChecked(); }

void GhostCurves::switchOn(bool on) { m_switch->setChecked(on); }

int GhostCurves::shown() const {
    if (!switchedOn()) return 0;
    int count = 0;
    for (const std::optional<DrawRecord>& record : previousDraws(m_window.scene())) count += record.has_value();
    return count;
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
