#pragma once

#include <QDialog>
#include <QLocale>
#include <QString>
#include <optional>
#include <vector>

#include "engine/math_text.h"
#include "platform/expression.h"
#include "platform/host.h"

class QLabel;
class QLineEdit;
class QTableWidget;

namespace korvesta {

class MainWindow;
class Scene;

// «قيمة عند س»: asks for an x, as any box takes it (a number or an expression),
// and shows y at it for every curve of the scene, the first drawn first, as its
// Draw computed it from the values it converted. A window of its own, from right
// to left, whose table a screen reader reads row by row.
class ValueAtDialog : public QDialog {
    Q_OBJECT

public:
    ValueAtDialog(const Scene& scene, QWidget* parent);

    // Opens the dialog for the scene of window, beside its picture, and returns once it is closed.
    static void ask(MainWindow& window);

    // What a curve is at x: its y in the digits of locale; «خارج المجال» outside
    // the domain of its Draw; «غير معرّفة» where it has no real value, on the
    // rational curve's pole among them.
    [[nodiscard]] static QString valueText(const DrawRecord& record, double x, const QLocale& locale = QLocale());
    // Why the text of x gives no number, with the character where it lies.
    [[nodiscard]] static QString problemText(const Parsed& parsed);

signals:
    // What the values shown say aloud, each curve's y in words, or why x gives no number.
    void told(const QString& words);

private:
    void compute();
    // valueText, its number in form.
    [[nodiscard]] static QString valueIn(const DrawRecord& record, double x, QString (*form)(const MathText&),
                                         const QLocale& locale = QLocale());

    std::vector<DrawRecord> m_draws;
    QLineEdit* m_x;
    QLabel* m_problem;
    QTableWidget* m_table;
};

}  // namespace korvesta
