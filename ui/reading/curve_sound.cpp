#include "ui/reading/curve_sound.h"

#include <QAccessible>
#include <QAction>
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>
#include <memory>

#include "engine/families.h"
#include "ui/menu/commands.h"
#include "ui/menu/user_settings.h"
#include "ui/reading/curve_trace.h"
#include "ui/window/main_window.h"

namespace korvesta {

namespace {

// The system's default audio output, opened at the first sound; none where it
// has no device, or none that takes the sound's format.
class AudioOutput {
public:
    void play(const Sound& sound) {
        if (!m_opened) open();
        if (!m_sink) return;
        m_sink->stop();
        m_buffer.close();
        m_buffer.setData(reinterpret_cast<const char*>(sound.samples.data()),
                         static_cast<qsizetype>(sound.samples.size() * sizeof(std::int16_t)));
        m_buffer.open(QIODevice::ReadOnly);
        m_sink->start(&m_buffer);
    }

private:
    void open() {
        m_opened = true;
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        QAudioFormat format;
        format.setSampleRate(Sound::rate);
        format.setChannelCount(Sound::channels);
        format.setSampleFormat(QAudioFormat::Int16);
        if (device.isNull() || !device.isFormatSupported(format)) return;
        m_sink = std::make_unique<QAudioSink>(device, format);
    }

    bool m_opened = false;
    QBuffer m_buffer;  // declared before the sink, which reads it until it is destroyed
    std::unique_ptr<QAudioSink> m_sink;
};

}  // namespace

CurveSound::CurveSound(MainWindow& window, CurveTrace& trace) : QObject(&window), m_window(window), m_trace(trace) {
    setObjectName(QStringLiteral("curveSound"));
    m_player = [output = std::make_shared<AudioOutput>()](const Sound& sound) { output->play(sound); };

    QWidget& canvas = window.canvas();
    const std::optional<bool> kept = UserSettings::curveSound();
    m_chosen = kept.has_value();
    m_switch = new QAction(tr("صوت المنحنى"), &canvas);
    m_switch->setObjectName(QStringLiteral("curveSoundSwitch"));
    m_switch->setCheckable(true);
    m_switch->setChecked(kept.value_or(QAccessible::isActive()));
    addViewSwitch(canvas, m_switch);
    connect(m_switch, &QAction::triggered, this, [this](bool on) {
        m_chosen = true;
        UserSettings::setCurveSound(on);
    });

    m_play = new QAction(tr("سماع المنحنى كله"), &canvas);
    m_play->setObjectName(QStringLiteral("playCurve"));
    m_play->setShortcut(QKeySequence(Qt::Key_P));
    m_play->setShortcutContext(Qt::WidgetShortcut);
    m_play->setEnabled(m_switch->isChecked());
    addViewSwitch(canvas, m_play);
    connect(m_switch, &QAction::toggled, m_play, &QAction::setEnabled);
    connect(m_play, &QAction::triggered, this, &CurveSound::playCurve);

    connect(&trace, &CurveTrace::moved, this, &CurveSound::traceMoved);
    // A screen reader may start or stop while the program runs.
    QAccessible::installActivationObserver(this);
}

CurveSound::~CurveSound() { QAccessible::removeActivationObserver(this); }

void CurveSound::accessibilityActiveChanged(bool active) {
    if (!m_chosen) m_switch->setChecked(active);
}

bool CurveSound::switchedOn() const { return m_switch->isChecked(); }

void CurveSound::switchOn(bool on) {
    m_chosen = true;
    m_switch->setChecked(on);
}

bool CurveSound::playCurve() {
    const std::vector<DrawRecord> draws = m_window.scene().draws();
    if (!switchedOn() || draws.empty()) return false;
    const std::size_t curve = m_trace.tracing() ? m_trace.curve() : draws.size() - 1;
    m_player(sweep(draws[curve], viewOf(curve)));
    return true;
}

void CurveSound::traceMoved() {
    const std::size_t curve = m_trace.curve();
    const double from = m_curve == curve ? m_x : m_trace.x();
    m_curve = curve;
    m_x = m_trace.x();
    if (!switchedOn()) return;
    const DrawRecord record = m_window.scene().draws().at(curve);
    const bool mark = reachesMark(keyMarks(record), from, m_x, families[record.family].step);
    m_player(pointNote(m_x, m_trace.y(), viewOf(curve), mark));
}

SurfaceView CurveSound::viewOf(std::size_t curve) const {
    const Canvas& canvas = m_window.canvas();
    const std::optional<SurfaceView> view = m_window.scene().drawViews().at(curve);
    const QRectF free(m_window.freeArea());
    const auto userAt = [&](QPointF p) { return view ? canvas.userAt(p, *view) : canvas.userAt(p); };
    const QPointF topLeft = userAt(free.topLeft()), bottomRight = userAt(free.bottomRight());
    return {topLeft.x(), topLeft.y(), bottomRight.x(), bottomRight.y()};
}

}  // namespace korvesta
