#pragma once

#include <QObject>
#include <QRect>
#include <functional>
#include <span>
#include <vector>

class QWidget;

namespace korvesta {

// Where the labels in front of a picture stand, so that no label covers another:
// the text boxes of the overlays (a notice, the readout, the labels of marks...),
// each held by its owner, in the coordinates of the widget they all stand in.
// An owner asks for a place among its candidates; a place that overlaps a label
// of another owner is avoided, and among the free ones the first is taken, or
// the one that covers the least of the picture.
class LabelPlaces : public QObject {
    Q_OBJECT

public:
    // How much of the picture a rectangle covers: its pixels that show something
    // other than the background.
    using Covered = std::function<qsizetype(const QRect& area)>;
    enum class Choice {
        firstFree,     // the first candidate that overlaps no label
        leastCovered,  // of those, the one that covers the least of the picture; the first of equals
    };

    explicit LabelPlaces(Covered covered, QObject* parent = nullptr);

    // Of candidates, in order of preference, the one choice takes among those
    // that overlap no label but owner's; where every one overlaps some label, the
    // one that overlaps the least area of them. candidates must not be empty.
    [[nodiscard]] QRect choose(std::span<const QRect> candidates, Choice choice, const QObject* owner) const;
    // Sets the labels that owner holds, none to let their places go.
    void hold(const QObject* owner, std::vector<QRect> labels);
    // A label widget held at its geometry while it shows, and let go when it hides.
    void track(QWidget& label);
    // Every label held, but those of owner.
    [[nodiscard]] std::vector<QRect> taken(const QObject* owner = nullptr) const;

signals:
    // A label was placed, moved or let go.
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Held {
        const QObject* owner;
        std::vector<QRect> labels;
    };
    Covered m_covered;
    std::vector<Held> m_held;
};

}  // namespace korvesta
