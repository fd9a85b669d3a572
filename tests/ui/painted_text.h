// Records what a widget paints as text: each run of text with the colour it is
// painted in and the pixels its glyphs cover, whether or not a clip hides them.
#pragma once

#include <QFont>
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QWidget>
#include <memory>
#include <vector>

namespace korvesta {

struct PaintedText {
    QString text;
    QColor color;
    QRect ink;  // in the widget, in pixels
    QFont font;
};

class TextRecorder : public QPaintDevice {
public:
    // Paints widget (without its children) and returns the texts it drew.
    static std::vector<PaintedText> record(QWidget* widget) {
        TextRecorder device(widget);
        widget->render(&device, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        return std::move(device.m_engine->texts);
    }

    QPaintEngine* paintEngine() const override { return m_engine.get(); }

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth: return m_widget->width();
        case PdmHeight: return m_widget->height();
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
        case PdmDpiX:
        case PdmPhysicalDpiX: return m_widget->logicalDpiX();
        case PdmDpiY:
        case PdmPhysicalDpiY: return m_widget->logicalDpiY();
        case PdmWidthMM: return m_widget->widthMM();
        case PdmHeightMM: return m_widget->heightMM();
        case PdmNumColors: return 0x7FFFFFFF;
        case PdmDepth: return 32;
        }
        return 0;
    }

private:
    class Engine : public QPaintEngine {
    public:
        Engine() : QPaintEngine(QPaintEngine::AllFeatures) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawPath(const QPainterPath&) override {}
        Type type() const override { return QPaintEngine::User; }
        void drawTextItem(const QPointF& p, const QTextItem& item) override {
            // Draw the run again, unclipped, on a canvas with room around the widget.
            const int margin = 64;
            QImage canvas(paintDevice()->width() + 2 * margin, paintDevice()->height() + 2 * margin,
                          QImage::Format_ARGB32_Premultiplied);
            canvas.fill(Qt::transparent);
            {
                QPainter again(&canvas);
                again.translate(margin, margin);
                again.setTransform(painter()->combinedTransform(), true);
                again.setPen(Qt::black);
                again.drawTextItem(p, item);
            }
            QRect ink;
            for (int y = 0; y < canvas.height(); ++y)
                for (int x = 0; x < canvas.width(); ++x)
                    if (qAlpha(canvas.pixel(x, y)) != 0) ink |= QRect(x - margin, y - margin, 1, 1);
            texts.push_back({item.text(), painter()->pen().color(), ink, item.font()});
        }
        std::vector<PaintedText> texts;
    };

    explicit TextRecorder(QWidget* widget) : m_widget(widget), m_engine(std::make_unique<Engine>()) {}
    QWidget* m_widget;
    std::unique_ptr<Engine> m_engine;
};

}  // namespace korvesta
