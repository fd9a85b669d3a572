#include "ui/reading/value_at_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTableWidget>
#include <QVBoxLayout>
#include <array>
#include <cmath>
#include <string_view>

#include "engine/families.h"
#include "engine/operations.h"
#include "engine/scene.h"
#include "ui/menu/window_beside.h"
#include "ui/texts/notation.h"
#include "ui/texts/text.h"
#include "ui/texts/text_style.h"
#include "ui/window/main_window.h"

namespace korvesta {

namespace {

// What each fault of the text of x says, after «لا تُحسب س:».
struct FaultWords {
    ConversionFault fault;
    std::string_view words;
};
constexpr std::array<FaultWords, 11> faultWords{{
    {ConversionFault::unexpectedCharacter,
     QT_TRANSLATE_NOOP("korvesta::ValueAtDialog", "فيها ما لا يصح في عدد ولا في عملية حسابية")},
    {ConversionFault::incomplete, QT_TRANSLATE_NOOP("korvesta::ValueAtDialog", "العملية ناقصة: ينقصها عدد في آخرها")},
    {ConversionFault::unclosedParenthesis, QT_TRANSLATE_NOOP("korvesta::ValueAtDialog", "فيها قوس مفتوح لا يُغلق")},
    {ConversionFault::decimalComma,
     QT_TRANSLATE_NOOP("korvesta::ValueAtDialog",
                       "فيها فاصلة لا تصح في عدد؛ الفاصلة العشرية هي النقطة (.) أو الفاصلة العربية (٫)")},
    {ConversionFault::outOfRange, QT_TRANSLATE_NOOP("korvesta::ValueAtDialog", "فيها عدد أكبر من أن يحسبه البرنامج")},
    {ConversionFault::directionMark,
     QT_TRANSLATE_NOOP("korvesta::ValueAtDialog", "فيها حرف اتجاه غير مرئي، فقد يُرى العدد غير ما يُحسب؛ احذفه")},
    {ConversionFault::divisionByZero, QT_TRANSLATE_NOOP("korvesta::ValueAtDialog", "فيها قسمة على صفر")},
    {ConversionFault::negativeRoot, QT_TRANSLATE_NOOP("korvesta::ValueAtDialog", "فيها جذر لعدد سالب")},
    {ConversionFault::noRealPower,
     QT_TRANSLATE_NOOP("korvesta::ValueAtDialog", "فيها أساس سالب مرفوع إلى أس كسري، ولا ناتج حقيقيًا له")},
    {ConversionFault::overflow,
     QT_TRANSLATE_NOOP("korvesta::ValueAtDialog", "ناتج العملية فيها أكبر من أن يحسبه البرنامج")},
    {ConversionFault::tooDeep,
     QT_TRANSLATE_NOOP("korvesta::ValueAtDialog", "فيها أقواس أو جذور أو أسس متداخلة أكثر مما ينبغي")},
}};

// The formula of a Draw with the values it converted.
QString formulaOf(const DrawRecord& record) {
    return plainText(mathWriter().formula(families[record.family].id, record.values));
}

}  // namespace

ValueAtDialog::ValueAtDialog(const Scene& scene, QWidget* parent)
    : QDialog(parent),
      m_draws(scene.draws()),
      m_x(new QLineEdit(this)),
      m_problem(new QLabel(this)),
      m_table(new QTableWidget(this)) {
    setObjectName(QStringLiteral("valueAtDialog"));
    setWindowTitle(tr("قيمة عند س"));
    setLayoutDirection(QGuiApplication::layoutDirection());
    setFont(programFont(11));
    m_x->setObjectName(QStringLiteral("valueAtX"));
    m_x->setAccessibleName(tr("قيمة س"));
    m_x->setAccessibleDescription(tr("عدد أو عملية حسابية كما تقبلها خانات المعاملات، مثل 1/3 أو 2π"));
    m_x->setPlaceholderText(tr("مثل 1/3 أو 2π"));
    m_problem->setObjectName(QStringLiteral("valueAtProblem"));
    m_problem->setWordWrap(true);
    m_problem->hide();
    m_table->setObjectName(QStringLiteral("valueAtTable"));
    m_table->setAccessibleName(tr("قيم ص للمنحنيات المرسومة عند س"));
    m_table->setColumnCount(3);
    m_table->setHorizontalHeaderLabels({tr("المنحنى"), tr("الدالة"), tr("ص")});
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setRowCount(static_cast<int>(m_draws.size()));
    std::array<int, familyCount> drawn{}, shown{};
    for (const DrawRecord& record : m_draws) ++drawn[record.family];
    for (std::size_t row = 0; row < m_draws.size(); ++row) {
        const DrawRecord& record = m_draws[row];
        QString name = translated("Families", families[record.family].name);
        // A family drawn more than once is told apart by the order of its Draws.
        if (drawn[record.family] > 1) name += QStringLiteral(" (%1)").arg(localNumber(++shown[record.family], 0));
        m_table->setItem(static_cast<int>(row), 0, new QTableWidgetItem(name));
        m_table->setItem(static_cast<int>(row), 1, new QTableWidgetItem(formulaOf(record)));
        m_table->setItem(static_cast<int>(row), 2, new QTableWidgetItem());
    }
    auto* form = new QFormLayout;
    form->addRow(tr("س ="), m_x);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* close = buttons->button(QDialogButtonBox::Close);
    close->setText(tr("إغلاق"));
    // The values follow what is typed: Enter in the box closes nothing.
    close->setAutoDefault(false);
    close->setDefault(false);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_problem);
    if (m_draws.empty()) {
        auto* none = new QLabel(tr("لم يُرسم منحنى بعد: ارسم منحنى ثم اسأل عن قيمته."), this);
        none->setObjectName(QStringLiteral("valueAtNothing"));
        layout->addWidget(none);
        m_table->hide();
    }
    layout->addWidget(m_table);
    layout->addWidget(buttons);
    connect(m_x, &QLineEdit::textChanged, this, &ValueAtDialog::compute);
    resize(560, 300);
}

void ValueAtDialog::ask(MainWindow& window) {
    ValueAtDialog dialog(window.scene(), &window);
    connect(&dialog, &ValueAtDialog::told, &window,
            [&window](const QString& words) { window.say(words, MainWindow::Saying::afterTyping); });
    placeBesidePicture(dialog, window);
    dialog.exec();
}

QString ValueAtDialog::valueText(const DrawRecord& record, double x, const QLocale& locale) {
    return valueIn(record, x, plainText, locale);
}

QString ValueAtDialog::valueIn(const DrawRecord& record, double x, QString (*form)(const MathText&),
                               const QLocale& locale) {
    if (!(x >= record.start && x <= record.end)) return tr("خارج المجال");
    const std::optional<double> y = valueAt(record, x);
    return y ? form(mathWriter(locale).decimal(*y)) : tr("غير معرّفة");
}

QString ValueAtDialog::problemText(const Parsed& parsed) {
    if (parsed.fault == ConversionFault::notANumber) return tr("اكتب قيمة س: عددًا أو عملية حسابية، مثل 1/3 أو 2π.");
    QString words;
    for (const FaultWords& entry : faultWords)
        if (entry.fault == parsed.fault) words = translated("korvesta::ValueAtDialog", entry.words);
    if (parsed.position)
        return tr("لا تُحسب س: %1 عند الحرف %2.").arg(words, leftToRight(QString::number(*parsed.position)));
    return tr("لا تُحسب س: %1.").arg(words);
}

void ValueAtDialog::compute() {
    const Parsed parsed = evaluate(m_x->text().toStdString());
    const bool empty = m_x->text().trimmed().isEmpty();
    m_problem->setText(parsed.value || empty ? QString() : problemText(parsed));
    m_problem->setVisible(!parsed.value && !empty);
    QStringList spoken;
    for (std::size_t row = 0; row < m_draws.size(); ++row) {
        QTableWidgetItem* item = m_table->item(static_cast<int>(row), 2);
        item->setText(parsed.value ? valueText(m_draws[row], *parsed.value) : QString());
        if (parsed.value)
            spoken << tr("%1: %2.").arg(m_table->item(static_cast<int>(row), 0)->text(),
                                        valueIn(m_draws[row], *parsed.value, spokenText));
    }
    if (!empty) emit told(parsed.value ? spoken.join(QLatin1Char(' ')) : m_problem->text());
}

}  // namespace korvesta
