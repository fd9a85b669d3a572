#include "ui/controls/label_places.h"

#include <QEvent>
#include <QWidget>
#include <algorithm>
#include <optional>
#include <utility>

namespace korvesta {

LabelPlaces::LabelPlaces(Covered covered, QObject* parent) : QObject(parent), m_covered(std::move(covered)) {}

QRect LabelPlaces::choose(std::span<const QRect> candidates, Choice choice, const QObject* owner) const {
    const std::vector<QRect> others = taken(owner);
    const auto overlap = [&others](const QRect& place) {
        qsizetype area = 0;
        for (const QRect& label : others) {
            const QRect common = place.intersected(label);
            area += qsizetype(common.width()) * common.height();
        }
        return area;
    };
    std::vector<qsizetype> overlaps;
    for (const QRect& place : candidates) overlaps.push_back(overlap(place));
    const qsizetype least = std::ranges::min(overlaps);
    // What a place covers is counted only for those that overlap the least.
    std::optional<std::pair<qsizetype, std::size_t>> best;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        if (overlaps[i] != least) continue;
        if (choice == Choice::firstFree) return candidates[i];
        const std::pair<qsizetype, std::size_t> key{m_covered(candidates[i]), i};
        if (!best || key < *best) best = key;
    }
    return candidates[best->second];
}

void LabelPlaces::hold(const QObject* owner, std::vector<QRect> labels) {
    const auto at = std::ranges::find(m_held, owner, &Held::owner);
    if (at == m_held.end()) {
        if (labels.empty()) return;
        m_held.push_back({owner, std::move(labels)});
    } else if (labels.empty()) {
        m_held.erase(at);
    } else {
        if (at->labels == labels) return;
        at->labels = std::move(labels);
    }
    emit changed();
}

void LabelPlaces::track(QWidget& label) {
    label.installEventFilter(this);
    connect(&label, &QObject::destroyed, this, [this](QObject* gone) { hold(gone, {}); });
    if (label.isVisible()) hold(&label, {label.geometry()});
}

bool LabelPlaces::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize: {
        const auto* label = static_cast<QWidget*>(watched);
        if (label->isVisible()) hold(label, {label->geometry()});
        break;
    }
    case QEvent::Hide: hold(watched, {}); break;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

std::vector<QRect> LabelPlaces::taken(const QObject* owner) const {
    std::vector<QRect> labels;
    for (const Held& held : m_held)
        if (held.owner != owner) labels.insert(labels.end(), held.labels.begin(), held.labels.end());
    return labels;
}

}  // namespace korvesta
