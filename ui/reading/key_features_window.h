#pragma once

#include <QLocale>
#include <QString>
#include <QWidget>
#include <cstddef>
#include <span>
#include <vector>

#include "platform/controls.h"
#include "platform/host.h"

class QCheckBox;
class QTextBrowser;

namespace korvesta {

class MainWindow;
class Scene;

// The most curves the features window tells of, the last drawn.
inline constexpr std::size_t mostCurves = 12;

// Whether two Draws drew the same curve: the same family, values and domain.
[[nodiscard]] bool sameCurve(const DrawRecord& a, const DrawRecord& b);

// The curves in the scene, the last drawn first: each Draw since the last clear,
// a Draw repeated with the same values (in any colour) once, at its last place;
// at most mostCurves + 1 of them, so that one more tells that there are others.
// The first of a family is the family's last Draw.
[[nodiscard]] std::vector<DrawRecord> latestDraws(const Scene& scene);

// «خصائص الدالة»: the key features of every curve in the scene, in Arabic, right
// to left, for the values it was drawn with, each with its table of variations.
// One window beside the main window, a text that a screen reader reads, made
// again after each operation while it shows. While it shows, and unless told
// not to, the features are also marked on the picture.
class KeyFeaturesWindow : public QWidget {
    Q_OBJECT

public:
    explicit KeyFeaturesWindow(MainWindow& window);

    // Shows the window of the main window, made for the scene as it is now.
    static void showOver(MainWindow& window);
    [[nodiscard]] QTextBrowser& browser() const { return *m_browser; }

    // The features of the curves of records, in that order, the first mostCurves
    // and a word on the others, in the digits of
    // locale; boxes gives the texts of the boxes now, to tell where they differ
    // from the values of the first curve of each family, its last Draw.
    [[nodiscard]] static QString html(std::span<const DrawRecord> records, const Controls& boxes,
                                      const QLocale& locale = QLocale());
    // The same features in words, as assistive tools speak them: no symbol, no
    // exponent lost with the markup.
    [[nodiscard]] static QString spoken(std::span<const DrawRecord> records, const QLocale& locale = QLocale());

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void refresh();
    void markPicture();

    MainWindow& m_window;
    QCheckBox* m_onPicture;
    QTextBrowser* m_browser;
};

}  // namespace korvesta
