#include "ui/overlays/view_grid.h"

#include <QAction>
#include <QPainter>
#include <QPointer>
#include <QRegion>
#include <algorithm>
#include <cmath>

#include "platform/arithmetic.h"
#include "platform/qt/color.h"
#include "ui/menu/commands.h"
#include "ui/menu/user_settings.h"
#include "ui/overlays/axis_numbers_overlay.h"
#include "ui/window/main_window.h"

namespace korvesta {

ViewGrid::ViewGrid(MainWindow& window) : Overlay(window, QStringLiteral("viewGrid"), tr("شبكة تملأ العرض")) {
    Canvas& canvas = window.canvas();
    m_switch = new QAction(tr("شبكة تملأ العرض"), &canvas);
    m_switch->setObjectName(QStringLiteral("fillingGridSwitch"));
    m_switch->setCheckable(true);
    m_switch->setChecked(UserSettings::fillingGrid());
    addViewSwitch(canvas, m_switch);
    connect(m_switch, &QAction::toggled, this, &ViewGrid::follow);
    // Kept between runs when the user switches it.
    connect(m_switch, &QAction::triggered, this, [](bool on) { UserSettings::setFillingGrid(on); });

    window.afterEachOperation([grid = QPointer(this)] {
        if (grid) grid->follow();
    });
    follow();
}

bool ViewGrid::switchedOn() const { return m_switch->isChecked(); }

void ViewGrid::switchOn(bool on) { m_switch->setChecked(on); }

bool ViewGrid::shows() const { return switchedOn() && m_window.state().gridShown == 1; }

void ViewGrid::follow() {
    // Painted again only when what the lines are drawn with changes, so that most
    // Draws repaint nothing under them.
    const std::tuple<bool, int, QRgb> with(shows(), m_window.state().gridColorIndex, m_window.canvas().backColor());
    setVisible(std::get<0>(with));
    if (with == m_drawnWith) return;
    m_drawnWith = with;
    update();
}

ViewGrid::Lines ViewGrid::lines() const {
    if (!shows()) return {};
    const Canvas& canvas = m_window.canvas();
    const QRect free = m_window.freeArea();
    const QPointF first = canvas.userAt(free.topLeft()),
                  last = canvas.userAt(QPointF(free.topLeft() + QPoint(free.width(), free.height())));
    const AxisNumbers numbers = axisNumbersOf(m_window);
    Lines lines;
    for (const double x : multiplesBetween(first.x(), last.x(), numbers.xStep))
        if (const double column = std::floor(canvas.pixelAt({x, 0}).x());
            column >= free.left() && column <= free.right())
            lines.columns.push_back(static_cast<int>(column));
    for (const double y : multiplesBetween(first.y(), last.y(), numbers.yStep))
        if (const double row = std::floor(canvas.pixelAt({0, y}).y()); row >= free.top() && row <= free.bottom())
            lines.rows.push_back(static_cast<int>(row));
    std::ranges::sort(lines.rows);  // from the top, as the columns are from the left
    return lines;
}

void ViewGrid::paintOn(QPainter& painter) const {
    const QRect free = m_window.freeArea();
    const Lines grid = lines();
    QRegion region;
    for (const int column : grid.columns) region += QRect(column, free.top(), 1, free.height());
    for (const int row : grid.rows) region += QRect(free.left(), row, free.width(), 1);
    if (region.isEmpty()) return;
    QColor ink =
        numbersInk(toQColor(paletteColor(m_window.state().gridColorIndex)), QColor(m_window.canvas().backColor()));
    ink.setAlphaF(lineAlpha);
    // The lines as one region, so that where two cross the pixel is not darker.
    painter.save();
    painter.setClipRegion(region.translated(-free.topLeft()), Qt::IntersectClip);
    painter.fillRect(QRect(QPoint(0, 0), free.size()), ink);
    painter.restore();
}

}  // namespace korvesta
