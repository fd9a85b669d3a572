#include "ui/window/panel_scroll.h"

#include <QGuiApplication>
#include <QScrollBar>
#include <algorithm>

namespace korvesta {

PanelScroll::PanelScroll(QWidget& window) : QScrollArea(&window) {
    setObjectName(QStringLiteral("panelScroll"));
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);  // the panel's controls keep the focus order of their own
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The bar at the window's edge in either direction; the sheet reads as the window does.
    setLayoutDirection(Qt::RightToLeft);
    setAlignment(Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignTop);
    viewport()->setAutoFillBackground(false);
    auto* sheet = new QWidget;
    sheet->setObjectName(QStringLiteral("panelSheet"));
    sheet->setLayoutDirection(QGuiApplication::layoutDirection());
    setWidget(sheet);
}

int PanelScroll::barWidth() const { return verticalScrollBar()->sizeHint().width(); }

void PanelScroll::fit(const QWidget& panel, QSize client, int needed, int whole) {
    const bool scrolls = client.height() < needed;
    setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    // Below the panel, on a window higher than it, the picture shows.
    const int high = std::min(client.height(), panel.geometry().bottom() + 1);
    setGeometry(0, 0, panel.width() + (scrolls ? barWidth() : 0), high);
    sheet().resize(panel.width(), scrolls ? whole : high);
    // Lays the viewport out now, also before the window shows: what is placed
    // beside the panel then finds it where it will stand.
    setViewportMargins(0, 0, 0, 0);
}

}  // namespace korvesta
