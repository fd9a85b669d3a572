#include "ui/reading/curve_trace.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/surface.h"
#include "ui/controls/contrast.h"
#include "ui/overlays/coordinate_readout.h"
#include "ui/texts/notation.h"
#include "ui/texts/text.h"
#include "ui/texts/text_style.h"
#include "ui/window/main_window.h"

namespace korvesta {

namespace {

// The readout of a trace reads to the pixel: seven significant digits.
constexpr int traceDigits = 7;

constexpr double dotRadius = 1;        // a dot of width 3 reaches one pixel beyond its own
constexpr std::uint64_t looks = 2048;  // samples looked at in each pass of the search of a click
constexpr double markerRadius = 6;     // in logical pixels

bool sameDraw(const DrawRecord& a, const DrawRecord& b) {
    return a.family == b.family && a.samples == b.samples && a.color == b.color &&
           std::memcmp(&a.start, &b.start, sizeof a.start) == 0 && std::memcmp(&a.end, &b.end, sizeof a.end) == 0 &&
           std::memcmp(a.values.data(), b.values.data(), sizeof a.values) == 0;
}

// The pixel that holds the dot of a sample, as the canvas plotted it in the view of its Draw.
std::optional<QPointF> dotPixel(const Canvas& canvas, const std::optional<SurfaceView>& view, double x, double y) {
    const QPointF user(toSingle(x), toSingle(y));
    const QPointF p = view ? canvas.pixelAt(user, *view) : canvas.pixelAt(user);
    if (!std::isfinite(p.x()) || !std::isfinite(p.y())) return std::nullopt;
    return QPointF(std::floor(p.x()), std::floor(p.y()));
}

// The point of a curve nearest to a pixel, among the samples from first to last:
// every one of them where they are few, else every so many, and again closer about
// the nearest found, until the samples are next to each other.
struct Hit {
    std::uint64_t sample;
    double y;
    double distance;  // in pixels, between the pixel and the dot's
};
std::optional<Hit> nearestPoint(const Canvas& canvas, const std::optional<SurfaceView>& view,
                                const DrawSamples& samples, QPointF pixel, std::uint64_t first, std::uint64_t last) {
    const QPointF at(std::floor(pixel.x()), std::floor(pixel.y()));
    std::optional<Hit> best;
    for (;;) {
        const std::uint64_t stride = std::max<std::uint64_t>(1, (last - first) / looks);
        for (std::uint64_t i = first; i <= last; i += stride) {
            const std::optional<double> y = samples.y(i);
            if (!y) continue;
            const std::optional<QPointF> dot = dotPixel(canvas, view, samples.x(i), *y);
            if (!dot) continue;
            const double d = std::hypot(dot->x() - at.x(), dot->y() - at.y());
            if (!best || d < best->distance) best = Hit{i, *y, d};
            if (last - i < stride) break;
        }
        if (stride == 1 || !best) return best;
        first = best->sample > stride ? best->sample - stride : 0;
        last = std::min(best->sample + stride, samples.count() - 1);
    }
}

}  // namespace

CurveTrace::CurveTrace(MainWindow& window, CoordinateReadout& readout)
    : Overlay(window, QStringLiteral("curveTrace"), tr("تتبّع المنحنى")), m_readout(readout) {
    // Its filter, installed after the camera's, sees the canvas's keys first.
    window.afterEachOperation([trace = QPointer(this)] {
        if (trace) trace->followScene();
    });
}

QString CurveTrace::textFor(const FamilySpec& family, double x, double y, const QLocale& locale) {
    return notated(tr("%1:   س = %2   ص = %3"))
        .arg(translated("Families", family.name), plainText(mathWriter(locale).decimal(x, traceDigits)),
             plainText(mathWriter(locale).decimal(y, traceDigits)));
}

QString CurveTrace::spokenFor(const FamilySpec& family, double x, double y, bool named) {
    const QString point = spokenText(mathWriter().point(x, y, traceDigits));
    return named ? tr("%1، %2").arg(translated("Families", family.name), point) : point;
}

bool CurveTrace::traceAt(QPointF pixel) {
    const Canvas& canvas = m_window.canvas();
    const std::vector<DrawRecord> draws = m_window.scene().draws();
    const std::vector<std::optional<SurfaceView>> views = m_window.scene().drawViews();
    const double across = reach + dotRadius + 1;
    struct Found {
        std::size_t curve;
        Hit hit;
    };
    std::optional<Found> found;
    // The last drawn first: it lies on top.
    for (std::size_t c = draws.size(); c-- > 0;) {
        const DrawSamples samples(draws[c]);
        if (samples.count() == 0) continue;
        const auto xAt = [&](QPointF p) { return views[c] ? canvas.userAt(p, *views[c]).x() : canvas.userAt(p).x(); };
        double from = xAt(pixel - QPointF(across, 0)), to = xAt(pixel + QPointF(across, 0));
        if (from > to) std::swap(from, to);
        const std::optional<Hit> hit =
            nearestPoint(canvas, views[c], samples, pixel, samples.nearest(from), samples.nearest(to));
        if (hit && hit->distance <= reach + dotRadius && (!found || hit->distance < found->hit.distance))
            found = Found{c, *hit};
    }
    if (!found) return false;
    m_record = draws[found->curve];
    m_view = views[found->curve];
    go(found->curve, DrawSamples(draws[found->curve]), found->hit.sample);
    return true;
}

void CurveTrace::go(std::size_t curve, DrawSamples samples, std::uint64_t sample) {
    m_keyPoint.clear();
    const bool another = !m_samples || curve != m_curve;
    m_curve = curve;
    m_sample = sample;
    m_samples.emplace(std::move(samples));
    m_y = m_samples->y(sample).value_or(0);
    m_readout.pin(textFor(families[m_record->family], shown(x(), true), shown(m_y, false)));
    m_window.say(spokenFor(families[m_record->family], shown(x(), true), shown(m_y, false), another));
    refresh();
    emit moved();
}

double CurveTrace::shown(double value, bool across) const {
    // A sample's x or y nearer to 0 than a billionth of the view is 0 as the
    // picture shows it: the sum of the steps that reaches 0 leaves a trace of
    // rounding (1.7 × 10⁻¹² for the vertex of x²) that no student should read.
    const Canvas& canvas = m_window.canvas();
    const QRectF free(m_window.freeArea());
    const QPointF a = canvas.userAt(free.topLeft()), b = canvas.userAt(free.bottomRight());
    const double extent = across ? std::fabs(b.x() - a.x()) : std::fabs(b.y() - a.y());
    return std::fabs(value) < extent * 1e-9 ? 0 : value;
}

void CurveTrace::step(std::int64_t samples) {
    if (!m_samples || samples == 0) return;
    const std::uint64_t last = m_samples->count() - 1;
    const std::uint64_t target =
        samples > 0
            ? (last - m_sample < static_cast<std::uint64_t>(samples) ? last : m_sample + samples)
            : (m_sample < static_cast<std::uint64_t>(-samples) ? 0 : m_sample - static_cast<std::uint64_t>(-samples));
    if (target == m_sample) return;
    if (const std::optional<std::uint64_t> next = m_samples->plottedFrom(target, samples > 0);
        next && *next != m_sample)
        go(m_curve, *m_samples, *next);
}

void CurveTrace::nextCurve(int direction) {
    if (!m_samples) return;
    const std::vector<DrawRecord> draws = m_window.scene().draws();
    const std::vector<std::optional<SurfaceView>> views = m_window.scene().drawViews();
    const std::size_t n = draws.size();
    const double at = x();
    for (std::size_t k = 1; k < n; ++k) {
        const std::size_t c = (m_curve + n + (direction > 0 ? k : n - k)) % n;
        DrawSamples samples(draws[c]);
        if (samples.count() == 0) continue;
        const std::uint64_t near = samples.nearest(at);
        const std::optional<std::uint64_t> up = samples.plottedFrom(near, true),
                                           down = samples.plottedFrom(near, false);
        std::optional<std::uint64_t> pick = up;
        if (down && (!up || std::abs(samples.x(*down) - at) <= std::abs(samples.x(*up) - at))) pick = down;
        if (!pick) continue;
        m_record = draws[c];
        m_view = views[c];
        go(c, std::move(samples), *pick);
        return;
    }
}

bool CurveTrace::traceLast() {
    const std::vector<DrawRecord> draws = m_window.scene().draws();
    const std::vector<std::optional<SurfaceView>> views = m_window.scene().drawViews();
    for (std::size_t c = draws.size(); c-- > 0;) {
        DrawSamples samples(draws[c]);
        if (samples.count() == 0) continue;
        const double centre = m_window.canvas().userAt(QPointF(m_window.freeArea().center())).x();
        const std::uint64_t near = samples.nearest(centre);
        std::optional<std::uint64_t> pick = samples.plottedFrom(near, true);
        if (!pick) pick = samples.plottedFrom(near, false);
        if (!pick) continue;
        m_record = draws[c];
        m_view = views[c];
        go(c, std::move(samples), *pick);
        return true;
    }
    return false;
}

void CurveTrace::stepColumns(int columns) {
    if (!m_samples || m_samples->count() < 2) return;
    // The x one pixel column takes in the view, in samples of the Draw.
    const Canvas& canvas = m_window.canvas();
    const QPointF at = markerAt();
    const double across = std::fabs(canvas.userAt(at + QPointF(1, 0)).x() - canvas.userAt(at).x());
    const double sampleStep = std::fabs(m_samples->x(1) - m_samples->x(0));
    const double per = std::isfinite(across) && sampleStep > 0 ? std::max(1.0, std::round(across / sampleStep)) : 1;
    step(static_cast<std::int64_t>(per) * columns);
}

void CurveTrace::stepUnits(int units) {
    if (!m_samples || m_samples->count() < 2) return;
    const double sampleStep = std::fabs(m_samples->x(1) - m_samples->x(0));
    step(static_cast<std::int64_t>(std::max(1.0, std::round(1 / sampleStep))) * units);
}

void CurveTrace::toEnd(bool last) {
    if (!m_samples) return;
    if (const std::optional<std::uint64_t> end = m_samples->plottedFrom(last ? m_samples->count() - 1 : 0, !last))
        go(m_curve, *m_samples, *end);
}

void CurveTrace::nextKeyPoint(int direction) {
    if (!m_samples || !m_record) return;
    const KeyFeatures f = keyFeatures(*m_record);
    struct Key {
        double x;
        const char* name;
    };
    std::vector<Key> keys;
    const auto add = [&](const Number& x, const char* name) {
        if (std::isfinite(x.value)) keys.push_back({x.value, name});
    };
    if (f.vertex) add(f.vertex->x, QT_TR_NOOP("الرأس"));
    if (f.centre) add(f.centre->x, QT_TR_NOOP("مركز التناظر"));
    for (const Number& x : f.xIntercepts) add(x, QT_TR_NOOP("تقاطع مع محور السينات"));
    if (f.yIntercept) add(f.yIntercept->x, QT_TR_NOOP("تقاطع مع محور الصادات"));
    for (const Extremum& e : f.extrema) add(e.at.x, e.maximum ? QT_TR_NOOP("قيمة عظمى") : QT_TR_NOOP("قيمة صغرى"));
    for (const Point& p : f.inflections) add(p.x, QT_TR_NOOP("نقطة انقلاب"));
    for (const Line& a : f.asymptotes)
        if (a.vertical) add(a.at, QT_TR_NOOP("بجانب خط التقارب الرأسي"));
    // The nearest key point on that side of the x traced, by more than a sample.
    const double here = x(), sampleStep = m_samples->count() > 1 ? std::fabs(m_samples->x(1) - m_samples->x(0)) : 0;
    const Key* next = nullptr;
    for (const Key& k : keys) {
        const double ahead = (k.x - here) * direction;
        if (ahead > sampleStep / 2 && (!next || ahead < (next->x - here) * direction)) next = &k;
    }
    if (!next) return;
    const std::uint64_t near = m_samples->nearest(next->x);
    std::optional<std::uint64_t> pick = m_samples->plottedFrom(near, direction > 0);
    if (!pick || (*pick != near && std::fabs(m_samples->x(*pick) - next->x) > 2 * sampleStep))
        pick = m_samples->plottedFrom(near, direction < 0);
    if (!pick || *pick == m_sample) return;
    const QString name = tr(next->name);
    go(m_curve, *m_samples, *pick);
    m_keyPoint = name;
    m_readout.pin(textFor(families[m_record->family], shown(x(), true), shown(m_y, false)) + tr("، ") + name);
    m_window.say(spokenFor(families[m_record->family], shown(x(), true), shown(m_y, false), false) + tr("، ") + name);
}

void CurveTrace::end() {
    if (!m_samples) return;
    m_samples.reset();
    m_record.reset();
    m_readout.unpin();
    refresh();
}

QPointF CurveTrace::markerAt() const {
    if (!m_samples) return {};
    const std::optional<QPointF> dot = dotPixel(m_window.canvas(), m_view, x(), m_y);
    return dot ? *dot + QPointF(0.5, 0.5) : QPointF(qQNaN(), qQNaN());
}

void CurveTrace::followScene() {
    if (!m_samples) return;
    const std::vector<DrawRecord> draws = m_window.scene().draws();
    if (m_curve >= draws.size() || !sameDraw(draws[m_curve], *m_record)) end();
    else update();
}

bool CurveTrace::eventFilter(QObject* watched, QEvent* event) {
    if (watched != canvas()) return Overlay::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
        // The camera takes these too: a drag moves the picture.
        const std::optional<QPointF> at = m_click.clickedAt(event);
        // A double click brings the designed view back: the trace its first click
        // started ends with it, rather than every click waiting to see whether a
        // second follows.
        if (event->type() == QEvent::MouseButtonDblClick) {
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) end();
        } else if (at && m_window.freeArea().contains(at->toPoint()) && !m_window.busy() && !traceAt(*at)) {
            end();
        }
        return false;
    }
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress: {
        // While a trace runs its keys are its own: Home is not the designed view then.
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool press = event->type() == QEvent::KeyPress;
        if (!m_samples) {
            if (key->modifiers() & ~Qt::KeypadModifier || (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter))
                return false;
            if (!press) {
                event->accept();
                return false;
            }
            return !m_window.busy() && traceLast();
        }
        if (key->modifiers() & (Qt::AltModifier | Qt::MetaModifier)) return false;
        const bool shift = key->modifiers() & Qt::ShiftModifier, control = key->modifiers() & Qt::ControlModifier;
        const std::function<void()> action = [&]() -> std::function<void()> {
            const int sign = key->key() == Qt::Key_Left ? -1 : 1;
            switch (key->key()) {
            case Qt::Key_Left:
            case Qt::Key_Right:
                if (control) return [this, sign] { stepUnits(sign); };
                return [this, sign, shift] { stepColumns(sign * (shift ? bigStep : 1)); };
            case Qt::Key_Home: return [this] { toEnd(false); };
            case Qt::Key_End: return [this] { toEnd(true); };
            case Qt::Key_Up: return [this] { nextKeyPoint(1); };
            case Qt::Key_Down: return [this] { nextKeyPoint(-1); };
            case Qt::Key_Tab:
            case Qt::Key_PageUp: return [this] { nextCurve(1); };
            case Qt::Key_Backtab:
            case Qt::Key_PageDown: return [this] { nextCurve(-1); };
            case Qt::Key_Escape: return [this] { end(); };
            default: return {};
            }
        }();
        if (!action || (control && key->key() != Qt::Key_Left && key->key() != Qt::Key_Right)) return false;
        if (!press) {
            event->accept();
            return false;
        }
        action();
        return true;
    }
    default: return Overlay::eventFilter(watched, event);
    }
}

void CurveTrace::paint(QPainter& painter) {
    if (!m_samples) return;
    const QPointF centre = markerAt() - QPointF(m_window.freeArea().topLeft());
    if (!std::isfinite(centre.x()) || !std::isfinite(centre.y())) return;
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QColor back(m_window.canvas().backColor());
    const QColor ink = inkOn(back);
    // A ring in the colour that stands out on the back colour, with a halo of the
    // back colour that keeps it apart from the curve under it, and a cross.
    for (const auto& [colour, width] : {std::pair{back, 4.0}, std::pair{ink, 2.0}}) {
        painter.setPen(QPen(colour, width));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(centre, markerRadius, markerRadius);
        painter.drawLine(centre - QPointF(markerRadius + 4, 0), centre - QPointF(markerRadius - 2, 0));
        painter.drawLine(centre + QPointF(markerRadius - 2, 0), centre + QPointF(markerRadius + 4, 0));
        painter.drawLine(centre - QPointF(0, markerRadius + 4), centre - QPointF(0, markerRadius - 2));
        painter.drawLine(centre + QPointF(0, markerRadius - 2), centre + QPointF(0, markerRadius + 4));
    }
}

}  // namespace korvesta
