#pragma once

#include <QString>
#include <QWidget>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "platform/host.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace korvesta {

class MainWindow;

// A row of a table of values: x, and y where the formula gives one.
struct TableRow {
    double x;
    std::optional<double> y;
};

// «جدول القيم»: the values of one family's formula, x from a start, a step apart,
// computed as its Draw computes them, in a table س | ص (x | y) that reads in
// the application's direction, in the window's digits. The values are those of the family's last Draw, or of its
// boxes as they are now where it has not been drawn since the last clear.
// While the window shows, the rows are computed again after each operation.
// Ctrl+C in the table copies the rows selected (Ctrl+A selects all), the button
// the whole table, as tab-separated text that a spreadsheet reads. «نقاط الجدول»
// marks the table's points on the picture while the window shows.
class ValueTableWindow : public QWidget {
    Q_OBJECT

public:
    explicit ValueTableWindow(MainWindow& window);

    // Shows the window of the main window, for the family drawn last.
    static void showOver(MainWindow& window);

    // count rows from start, step apart: x = start + i·step, y as the Draw of
    // record computes it.
    [[nodiscard]] static std::vector<TableRow> rows(const DrawRecord& record, double start, double step,
                                                    std::size_t count);
    // A heading line and one line per row, tab between x and y, each number in
    // the shortest form that reads back as the same double, «غير معرّفة» where y
    // has none.
    [[nodiscard]] static QString tabSeparated(std::span<const TableRow> rows);

    // Copies the whole table to the clipboard.
    void copy() const;
    // Reads the start, the step and the count and fills the table, or says
    // what is wrong with them.
    void compute();

protected:
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The record whose values the table uses for the family chosen, or the error
    // its boxes give now.
    [[nodiscard]] std::optional<DrawRecord> recordOf(std::size_t family);
    void chooseFamily();
    // Marks the rows' points on the picture, or none.
    void markPicture();

    MainWindow& m_window;
    QComboBox* m_family;
    QLineEdit *m_start, *m_step, *m_count;
    QLabel* m_note;
    QPushButton* m_points;
    QTableWidget* m_table;
    std::vector<TableRow> m_rows;
    Color m_color = 0;  // of the Draw whose values the rows are
};

}  // namespace korvesta
