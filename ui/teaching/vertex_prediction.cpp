#include "ui/teaching/vertex_prediction.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QTextOption>
#include <algorithm>
#include <cmath>
#include <vector>

#include "ui/controls/notice_banner.h"
#include "ui/menu/commands.h"
#include "ui/texts/notation.h"
#include "ui/texts/text_style.h"
#include "ui/window/main_window.h"

namespace korvesta {

namespace {

constexpr double markSize = 7;  // half the cross and the dot's radius, logical pixels
const QColor predictionColor(200, 60, 20);
const QColor actualColor(20, 110, 40);

QString pointText(double x, double y) {
    return notated(QCoreApplication::translate("VertexPrediction", "س = %1، ص = %2"))
        .arg(localNumber(x, 2), localNumber(y, 2));
}

}  // namespace

VertexPrediction::VertexPrediction(MainWindow& window)
    : Overlay(window, QStringLiteral("vertexPrediction"), tr("توقّع الرأس")) {
    Canvas& canvas = window.canvas();
    m_switch = new QAction(tr("توقّع الرأس قبل الرسم"), &canvas);
    m_switch->setObjectName(QStringLiteral("predictionSwitch"));
    m_switch->setCheckable(true);
    addViewSwitch(canvas, m_switch);
    connect(m_switch, &QAction::toggled, this, [this](bool on) {
        m_guess.prediction.reset();
        m_guess.actual.reset();
        m_guess.result.clear();
        if (on) m_window.showNotice(tr("انقر حيث تتوقع رأس المنحنى (أو مركزه) ثم اضغط «رسم»"), NoticeBanner::showTime);
        refresh();
    });
    window.afterEachOperation([prediction = QPointer(this)] {
        if (prediction) prediction->followScene();
    });
}

bool VertexPrediction::switchedOn() const { return m_switch->isChecked(); }

void VertexPrediction::switchOn(bool on) { m_switch->setChecked(on); }

void VertexPrediction::predict(QPointF at) {
    m_beforeClick = m_guess;
    m_guess.prediction = at;
    m_guess.actual.reset();
    m_guess.result.clear();
    m_guess.drawsBefore = m_window.scene().draws().size();
    m_window.showNotice(tr("توقعك: %1. اضغط «رسم» لترى الرأس الحقيقي").arg(pointText(at.x(), at.y())),
                        NoticeBanner::showTime);
    refresh();
}

void VertexPrediction::followScene() {
    if (!m_guess.prediction || m_guess.actual) return;
    const std::vector<DrawRecord> draws = m_window.scene().draws();
    if (draws.size() <= m_guess.drawsBefore) return;
    m_guess.actual = predictedPointOf(draws.back());
    if (!m_guess.actual) {
        m_window.showNotice(tr("لهذا المنحنى لا رأس ولا مركز تماثل"), NoticeBanner::showTime);
        m_guess.prediction.reset();
        refresh();
        return;
    }
    const double x = m_guess.actual->at.x.value, y = m_guess.actual->at.y.value;
    const double distance = std::hypot(x - m_guess.prediction->x(), y - m_guess.prediction->y());
    // Written beside the marks rather than as a notice, which the Draw's own may replace.
    m_guess.result = (m_guess.actual->vertex ? tr("الرأس الحقيقي: %1، على بعد %2 من توقعك")
                                             : tr("المركز الحقيقي: %1، على بعد %2 من توقعك"))
                         .arg(pointText(x, y), localNumber(distance, 2));
    setAccessibleDescription(m_guess.result);
    update();
}

bool VertexPrediction::eventFilter(QObject* watched, QEvent* event) {
    if (watched != canvas()) return Overlay::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
        // The camera takes these too: a drag moves the picture.
        const std::optional<QPointF> at = m_click.clickedAt(event);
        // A double click brings the designed view back: the guess its first click
        // made gives way to the one before.
        if (event->type() == QEvent::MouseButtonDblClick) {
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && switchedOn()) {
                m_guess = m_beforeClick;
                refresh();
            }
        } else if (at && switchedOn() && m_window.freeArea().contains(at->toPoint()) && !m_window.busy()) {
            predict(m_window.canvas().userAt(*at));
        }
        return false;
    }
    default: return Overlay::eventFilter(watched, event);
    }
}

void VertexPrediction::paintOn(QPainter& painter) const {
    if (!m_guess.prediction) return;
    const QPointF origin = m_window.freeArea().topLeft();
    const QPointF guess = m_window.canvas().pixelAt(*m_guess.prediction) - origin;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_guess.actual) {
        const QPointF real =
            m_window.canvas().pixelAt({m_guess.actual->at.x.value, m_guess.actual->at.y.value}) - origin;
        painter.setPen(QPen(QColor(80, 80, 80), 1.5, Qt::DashLine));
        painter.drawLine(guess, real);
        painter.setPen(QPen(actualColor, 2));
        painter.setBrush(QColor(actualColor.red(), actualColor.green(), actualColor.blue(), 90));
        painter.drawEllipse(real, markSize, markSize);
        paintResult(painter, real);
    }
    painter.setPen(QPen(predictionColor, 2.5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(guess + QPointF(-markSize, -markSize), guess + QPointF(markSize, markSize));
    painter.drawLine(guess + QPointF(-markSize, markSize), guess + QPointF(markSize, -markSize));
    painter.restore();
}

void VertexPrediction::paintResult(QPainter& painter, QPointF near) const {
    const QFont font = programFont(10, QFont::Bold);
    const QFontMetricsF metrics(font);
    const QRectF needed = metrics.boundingRect(m_guess.result);
    constexpr double margin = 6;
    const QRectF area(QPointF(0, 0), QSizeF(size()));
    // Below and to the right of the point, moved inside the free area.
    QRectF box(near + QPointF(markSize + margin, markSize + margin), needed.size() + QSizeF(2 * margin, margin));
    box.moveLeft(std::clamp(box.left(), area.left() + margin, std::max(margin, area.right() - margin - box.width())));
    box.moveTop(std::clamp(box.top(), area.top() + margin, std::max(margin, area.bottom() - margin - box.height())));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 225));
    painter.drawRoundedRect(box, 4, 4);
    painter.setFont(font);
    painter.setPen(QColor(32, 32, 32));
    painter.setLayoutDirection(QGuiApplication::layoutDirection());
    QTextOption option(Qt::AlignCenter);
    option.setTextDirection(QGuiApplication::layoutDirection());
    painter.drawText(box, m_guess.result, option);
}

}  // namespace korvesta
