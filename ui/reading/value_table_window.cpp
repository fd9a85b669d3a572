#include "ui/reading/value_table_window.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/families.h"
#include "engine/operations.h"
#include "engine/scene.h"
#include "platform/arithmetic.h"
#include "platform/conversion.h"
#include "platform/expression.h"
#include "platform/qt/color.h"
#include "ui/menu/window_beside.h"
#include "ui/overlays/number_text.h"
#include "ui/overlays/picture_marks.h"
#include "ui/texts/notation.h"
#include "ui/texts/text.h"
#include "ui/texts/text_style.h"
#include "ui/window/main_window.h"
#include "ui/window/messages.h"

namespace korvesta {

namespace {

constexpr std::size_t mostRows = 10000;

QString undefinedText() { return QCoreApplication::translate("korvesta::ValueTableWindow", "غير معرّفة"); }

// The family's last Draw since the last clear, if it has one.
std::optional<DrawRecord> lastDrawOf(const Scene& scene, std::size_t family) {
    const std::vector<DrawRecord> draws = scene.draws();
    const auto last = std::ranges::find(draws.rbegin(), draws.rend(), family,
                                        [](const DrawRecord& r) { return std::size_t{r.family}; });
    return last == draws.rend() ? std::nullopt : std::optional(*last);
}

// The x of row i, as rows() computes it and the step is checked with.
double xAt(double start, double step, std::size_t i) { return start + static_cast<double>(i) * step; }

QString shortest(double v) { return QLocale::c().toString(v, 'g', QLocale::FloatingPointShortest); }

// A number for a spreadsheet: a whole number exactly, any other to 15
// significant digits, which every double keeps, so that the noise of binary
// fractions stays out (7/3 as 2.33333333333333, 0.1 + 0.2 as 0.3); a point for
// the decimals, no grouping.
QString spreadsheetNumber(double v) {
    if (v == 0) return QStringLiteral("0");
    if (v == std::trunc(v) && std::fabs(v) < 0x1p63) return QString::number(static_cast<qlonglong>(v));
    return QLocale::c().toString(v, 'g', 15);
}

// The table, whose copy key copies the rows selected rather than the current cell.
class ValueTable : public QTableWidget {
public:
    explicit ValueTable(std::function<void(std::vector<int>)> copyRows, QWidget* parent)
        : QTableWidget(0, 2, parent), m_copyRows(std::move(copyRows)) {}

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (!event->matches(QKeySequence::Copy)) return QTableWidget::keyPressEvent(event);
        std::vector<int> rows;
        for (const QModelIndex& index : selectionModel()->selectedRows()) rows.push_back(index.row());
        std::ranges::sort(rows);
        m_copyRows(std::move(rows));
        event->accept();
    }

private:
    std::function<void(std::vector<int>)> m_copyRows;
};

}  // namespace

ValueTableWindow::ValueTableWindow(MainWindow& window)
    : QWidget(&window, Qt::Window),
      m_window(window),
      m_family(new QComboBox(this)),
      m_start(new QLineEdit(this)),
      m_step(new QLineEdit(QStringLiteral("1"), this)),
      m_count(new QLineEdit(QStringLiteral("11"), this)),
      m_note(new QLabel(this)),
      m_points(new QPushButton(tr("نقاط الجدول"), this)) {
    setObjectName(QStringLiteral("valueTableWindow"));
    setWindowTitle(tr("جدول القيم"));
    setLayoutDirection(QGuiApplication::layoutDirection());
    setFont(programFont(11));
    for (const FamilySpec& family : families) m_family->addItem(translated("Families", family.name));
    m_family->setObjectName(QStringLiteral("tableFamily"));
    m_start->setObjectName(QStringLiteral("tableStart"));
    m_step->setObjectName(QStringLiteral("tableStep"));
    m_count->setObjectName(QStringLiteral("tableCount"));
    // A number reads from left to right, its sign first, in a form that reads from right to left.
    for (QLineEdit* field : {m_start, m_step, m_count}) {
        field->setLayoutDirection(Qt::LeftToRight);
        field->setAlignment(Qt::AlignRight);
    }
    auto* fields = new QFormLayout;
    fields->addRow(tr("الدالة:"), m_family);
    fields->addRow(tr("البداية (س الأولى):"), m_start);
    fields->addRow(tr("الخطوة:"), m_step);
    fields->addRow(tr("عدد القيم:"), m_count);

    auto* computeButton = new QPushButton(tr("احسب"), this);
    auto* copyButton = new QPushButton(tr("نسخ الجدول"), this);
    computeButton->setObjectName(QStringLiteral("tableCompute"));
    copyButton->setObjectName(QStringLiteral("tableCopy"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(computeButton);
    buttons->addWidget(copyButton);
    buttons->addWidget(m_points);
    m_points->setObjectName(QStringLiteral("tablePoints"));
    m_points->setCheckable(true);
    m_points->setToolTip(tr("يعلّم نقاط الجدول على الرسم"));
    buttons->addStretch();

    m_note->setObjectName(QStringLiteral("tableNote"));
    m_note->setWordWrap(true);
    m_note->setTextFormat(Qt::RichText);

    m_table = new ValueTable(
        [this](std::vector<int> selected) {
            if (selected.empty()) return copy();
            std::vector<TableRow> rows;
            for (const int row : selected) rows.push_back(m_rows[static_cast<std::size_t>(row)]);
            QGuiApplication::clipboard()->setText(tabSeparated(rows));
        },
        this);
    m_table->setObjectName(QStringLiteral("valueTable"));
    m_table->setAccessibleName(tr("جدول القيم"));
    m_table->setHorizontalHeaderLabels({notated(tr("س")), notated(tr("ص"))});
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setTabKeyNavigation(false);  // Tab leaves the table; the arrows move in it
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    layout->addWidget(m_note);
    layout->addWidget(m_table, 1);

    connect(m_family, &QComboBox::currentIndexChanged, this, &ValueTableWindow::chooseFamily);
    for (QLineEdit* field : {m_start, m_step, m_count})
        connect(field, &QLineEdit::returnPressed, this, &ValueTableWindow::compute);
    connect(computeButton, &QPushButton::clicked, this, &ValueTableWindow::compute);
    connect(copyButton, &QPushButton::clicked, this, &ValueTableWindow::copy);
    connect(m_points, &QPushButton::toggled, this, &ValueTableWindow::markPicture);
    new QShortcut(QKeySequence::Cancel, this, this, &QWidget::close);  // Esc
    // A Draw, a clear, an undo: the rows follow the family's last Draw.
    window.afterEachOperation([table = QPointer(this)] {
        if (table && table->isVisible()) table->compute();
    });
    resize(460, 620);
}

void ValueTableWindow::showOver(MainWindow& window) {
    auto* table = window.findChild<ValueTableWindow*>(QString(), Qt::FindDirectChildrenOnly);
    if (!table) {
        table = new ValueTableWindow(window);
        placeBesidePicture(*table, window);
    }
    const std::vector<DrawRecord> draws = window.scene().draws();
    {
        const QSignalBlocker quiet(table->m_family);
        table->m_family->setCurrentIndex(draws.empty() ? 0 : draws.back().family);
    }
    table->chooseFamily();
    table->show();
    table->raise();
    table->activateWindow();
    table->m_start->setFocus();
    table->m_start->selectAll();
}

std::vector<TableRow> ValueTableWindow::rows(const DrawRecord& record, double start, double step, std::size_t count) {
    std::vector<TableRow> rows;
    for (std::size_t i = 0; i < count; ++i) {
        const double x = xAt(start, step, i);
        rows.push_back({x, valueAt(record, x)});
    }
    return rows;
}

QString ValueTableWindow::tabSeparated(std::span<const TableRow> rows) {
    QString text = notated(tr("س")) + QLatin1Char('\t') + notated(tr("ص")) + QLatin1Char('\n');
    for (const TableRow& row : rows)
        text += spreadsheetNumber(row.x) + QLatin1Char('\t') + (row.y ? spreadsheetNumber(*row.y) : undefinedText()) +
                QLatin1Char('\n');
    return text;
}

void ValueTableWindow::markPicture() {
    auto* overlay = m_window.findChild<MarksOverlay*>();
    if (!overlay) return;
    PictureMarks marks;
    if (isVisible() && m_points->isChecked()) {
        const QRgb color = toQColor(m_color).rgb();
        for (const TableRow& row : m_rows)
            if (row.y) marks.points.push_back({QPointF(row.x, *row.y), QString(), color});
    }
    overlay->setMarks(MarksOverlay::Kind::table, std::move(marks));
}

void ValueTableWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    markPicture();
}

void ValueTableWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    markPicture();
}

void ValueTableWindow::copy() const { QGuiApplication::clipboard()->setText(tabSeparated(m_rows)); }

std::optional<DrawRecord> ValueTableWindow::recordOf(std::size_t family) {
    if (std::optional<DrawRecord> drawn = lastDrawOf(m_window.scene(), family)) return drawn;
    const FamilySpec& entry = families[family];
    DrawRecord record{.family = static_cast<std::uint8_t>(family)};
    try {
        record.color = paletteColor(m_window.state().*entry.colorIndex);  // as its Draw would draw it
        for (const FamilyBox& box : entry.coefficients)
            record.values[static_cast<std::size_t>(box.box)] = fieldValue(m_window, box.box);
        record.start = fieldValue(m_window, entry.start.box);
        record.end = fieldValue(m_window, entry.end.box);
    } catch (const Error& error) {
        m_note->setText(errorMessage(error, tr("حساب جدول القيم").toStdString()).toHtmlEscaped());
        return std::nullopt;
    }
    return record;
}

void ValueTableWindow::chooseFamily() {
    if (const std::optional<DrawRecord> record = recordOf(static_cast<std::size_t>(m_family->currentIndex())))
        m_start->setText(shortest(record->start));
    compute();
}

void ValueTableWindow::compute() {
    m_rows.clear();
    m_table->setRowCount(0);
    markPicture();
    const auto family = static_cast<std::size_t>(m_family->currentIndex());
    const std::optional<DrawRecord> record = recordOf(family);
    if (!record) return;
    const auto read = [this](QLineEdit* field, const QString& name) -> std::optional<double> {
        const Parsed parsed = evaluate(field->text().toStdString());
        if (parsed.value) return parsed.value;
        m_note->setText(parsed.position ? tr("لا يُقرأ ما في خانة «%1» عددًا، والخطأ عند الحرف %2.")
                                              .arg(name, leftToRight(QLocale().toString(qulonglong{*parsed.position})))
                                        : tr("لا يُقرأ ما في خانة «%1» عددًا.").arg(name));
        field->setFocus();
        return std::nullopt;
    };
    const std::optional<double> start = read(m_start, tr("البداية")),
                                step = start ? read(m_step, tr("الخطوة")) : std::nullopt,
                                count = step ? read(m_count, tr("عدد القيم")) : std::nullopt;
    if (!count) return;
    if (!(*count >= 1 && *count <= mostRows && *count == std::floor(*count))) {
        m_note->setText(
            tr("عدد القيم عدد صحيح من %1 إلى %2.")
                .arg(leftToRight(QLocale().toString(1)), leftToRight(QLocale().toString(qulonglong{mostRows}))));
        m_count->setFocus();
        return;
    }
    if (*step == 0) {
        m_note->setText(tr("الخطوة صفر، فتتكرر س نفسها في كل سطر؛ اكتب خطوة غير الصفر."));
        m_step->setFocus();
        return;
    }
    const auto n = static_cast<std::size_t>(*count);
    if (!std::isfinite(*start + static_cast<double>(n - 1) * *step)) {
        m_note->setText(tr("تتجاوز قيم س في هذا الجدول أكبر عدد يحسبه البرنامج."));
        return;
    }
    // Far from 0 a small step is lost in the rounding of x, and rows would repeat.
    for (std::size_t i = 1; i < n; ++i)
        if (const double x = xAt(*start, *step, i); x == xAt(*start, *step, i - 1)) {
            m_note->setText(tr("الخطوة أصغر من أن تغيّر س عند %1، فتتكرر س نفسها في سطرين متتاليين؛ اكتب خطوة أكبر.")
                                .arg(decimalText(x)));
            m_step->setFocus();
            return;
        }
    m_rows = rows(*record, *start, *step, n);
    m_color = record->color;
    markPicture();
    m_table->setRowCount(static_cast<int>(m_rows.size()));
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        const TableRow& row = m_rows[i];
        const auto item = [](const QString& text) {
            auto* cell = new QTableWidgetItem(text);
            cell->setTextAlignment(Qt::AlignCenter);
            return cell;
        };
        m_table->setItem(static_cast<int>(i), 0, item(decimalText(row.x)));
        m_table->setItem(static_cast<int>(i), 1, item(row.y ? decimalText(*row.y) : undefinedText()));
    }
    const bool drawn = lastDrawOf(m_window.scene(), family).has_value();
    m_note->setText((drawn ? tr("القيم كما حسبها آخر رسم لهذه الدالة: %1")
                           : tr("لم تُرسم هذه الدالة بعد آخر مسح، فالقيم من الخانات الآن: %1"))
                        .arg(formulaText(*record)));
}

}  // namespace korvesta
