#include "ui/teaching/challenge_view.h"

#include <QAction>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QPen>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "engine/key_features.h"
#include "ui/controls/label_places.h"
#include "ui/controls/notice_banner.h"
#include "ui/menu/commands.h"
#include "ui/teaching/curve_preview.h"
#include "ui/texts/notation.h"
#include "ui/texts/text.h"
#include "ui/texts/text_style.h"
#include "ui/window/main_window.h"
#include "ui/window/reader_wording.h"

namespace korvesta {

namespace {

constexpr int bannerMargin = 8;  // between the banner and the edges of the free area, in pixels

// The number as a box takes it: "2", "-0.5".

}  // namespace

ChallengeView::ChallengeView(MainWindow& window)
    : Overlay(window, QStringLiteral("challengeTarget"), tr("المنحنى المطلوب")) {
    Canvas& canvas = window.canvas();
    m_switch = new QAction(tr("تحدٍّ: طابق المنحنى"), &canvas);
    m_switch->setObjectName(QStringLiteral("challengeSwitch"));
    m_switch->setCheckable(true);
    addViewSwitch(canvas, m_switch);
    m_check = new QAction(tr("تحقق"), &canvas);
    m_check->setObjectName(QStringLiteral("challengeCheck"));
    m_reveal = new QAction(tr("الحل"), &canvas);
    m_reveal->setObjectName(QStringLiteral("challengeReveal"));
    // The two stand under the switch, while a challenge runs.
    const QList<QAction*> actions = canvas.actions();
    const qsizetype at = actions.indexOf(m_switch);
    QAction* next = at + 1 < actions.size() ? actions[at + 1] : nullptr;
    for (QAction* action : {m_check, m_reveal}) {
        action->setVisible(false);
        canvas.insertAction(next, action);
    }
    connect(m_switch, &QAction::toggled, this, [this](bool on) {
        if (on == m_challenge.has_value()) return;
        if (on) start(QRandomGenerator::global()->bounded(1u, largestSeed + 1));
        else end();
    });
    connect(m_check, &QAction::triggered, this, &ChallengeView::check);
    connect(m_reveal, &QAction::triggered, this, &ChallengeView::reveal);

    buildBanner();
    stackUnderPanel(*m_banner, window);
    // A notice of the window still shows over the banner.
    if (auto* notice = window.findChild<NoticeBanner*>()) notice->raise();
    window.labelPlaces().track(*m_banner);
}

void ChallengeView::buildBanner() {
    m_banner = new QFrame(&m_window);
    m_banner->setObjectName(QStringLiteral("challengeBanner"));
    m_banner->setAccessibleName(tr("التحدي"));
    m_banner->setLayoutDirection(QGuiApplication::layoutDirection());
    m_banner->setAutoFillBackground(true);
    m_banner->setFrameShape(QFrame::StyledPanel);
    QPalette palette = m_banner->palette();
    palette.setColor(QPalette::Window, QColor(250, 250, 250));
    palette.setColor(QPalette::WindowText, QColor(32, 32, 32));
    m_banner->setPalette(palette);
    m_banner->setFont(programFont(10));

    auto* rows = new QVBoxLayout(m_banner);
    rows->setContentsMargins(bannerMargin, bannerMargin / 2, bannerMargin, bannerMargin / 2);
    rows->setSpacing(2);
    auto* top = new QHBoxLayout;
    rows->addLayout(top);
    auto* seedLabel = new QLabel(tr("تحدٍّ رقم"), m_banner);
    seedLabel->setFont(programFont(10, QFont::Bold));
    m_seed = new QSpinBox(m_banner);
    m_seed->setObjectName(QStringLiteral("challengeSeed"));
    m_seed->setAccessibleName(tr("رقم التحدي"));
    m_seed->setRange(1, static_cast<int>(largestSeed));
    m_seed->setLayoutDirection(Qt::LeftToRight);
    m_seed->setToolTip(tr("الرقم نفسه يعطي المنحنى نفسه على كل جهاز: اكتب رقمًا آخر لتحدٍّ آخر"));
    connect(m_seed, &QSpinBox::editingFinished, this, [this] {
        if (m_challenge && static_cast<std::uint32_t>(m_seed->value()) != m_challenge->seed) start(m_seed->value());
    });
    seedLabel->setBuddy(m_seed);
    m_title = new QLabel(m_banner);
    m_title->setFont(programFont(10, QFont::Bold));
    top->addWidget(seedLabel);
    top->addWidget(m_seed);
    top->addWidget(m_title, 1);
    auto* buttons = new QHBoxLayout;
    rows->addLayout(buttons);
    const auto button = [&](const QString& text, const QString& name, auto slot) {
        auto* b = new QPushButton(text, m_banner);
        b->setObjectName(name);
        b->setFocusPolicy(Qt::TabFocus);
        connect(b, &QPushButton::clicked, this, slot);
        buttons->addWidget(b);
    };
    button(tr("تحقق"), QStringLiteral("challengeCheckButton"), [this] { check(); });
    button(tr("الحل"), QStringLiteral("challengeRevealButton"), [this] { reveal(); });
    button(tr("تحدٍّ جديد"), QStringLiteral("challengeNewButton"),
           [this] { start(QRandomGenerator::global()->bounded(1u, largestSeed + 1)); });
    button(tr("إنهاء التحدي"), QStringLiteral("challengeEndButton"), [this] { end(); });
    buttons->addStretch(1);
    m_answer = new QLabel(m_banner);
    m_answer->setObjectName(QStringLiteral("challengeAnswer"));
    m_answer->setWordWrap(true);
    m_answer->setTextFormat(Qt::PlainText);
    rows->addWidget(m_answer);
    m_banner->hide();
}

void ChallengeView::start(std::uint32_t seed) {
    m_challenge = makeChallenge(std::clamp<std::uint32_t>(seed, 1, largestSeed));
    {
        const QSignalBlocker blocker(m_seed);
        m_seed->setValue(static_cast<int>(m_challenge->seed));
    }
    const FamilySpec& family = familyOf(m_challenge->family);
    m_title->setText(tr("طابق المنحنى الرمادي بـ«%1»").arg(translated("Families", family.name)));
    m_answer->clear();
    m_answer->hide();
    {
        const QSignalBlocker blocker(m_switch);
        m_switch->setChecked(true);
    }
    m_check->setVisible(true);
    m_reveal->setVisible(true);
    refresh();
    placed();
    m_banner->show();
    m_banner->setAccessibleDescription(tr("%1، %2").arg(m_title->text(), targetInWords()));
}

QString ChallengeView::targetInWords() const {
    // The grey curve as a sighted student reads it off the picture, its
    // coefficients kept hidden: where it turns or is centred, where it crosses
    // the axes, its vertical asymptotes.
    DrawRecord target{
        .family = static_cast<std::uint8_t>(m_challenge->family), .start = m_challenge->start, .end = m_challenge->end};
    target.values = m_challenge->values;
    const KeyFeatures f = keyFeatures(target);
    const MathWriter writer = mathWriter();
    QStringList said;
    if (f.vertex) said << tr("رأسه عند %1").arg(spokenText(writer.point(*f.vertex)));
    if (f.centre) said << tr("مركز تناظره عند %1").arg(spokenText(writer.point(*f.centre)));
    for (const Number& x : f.xIntercepts) said << tr("يقطع محور السينات عند %1").arg(spokenText(writer.number(x)));
    if (f.yIntercept) said << tr("يقطع محور الصادات عند %1").arg(spokenText(writer.number(f.yIntercept->y)));
    for (const Line& a : f.asymptotes)
        if (a.vertical) said << tr("له خط تقارب رأسي عند %1").arg(spokenText(writer.number(a.at)));
    return said.join(tr("، "));
}

void ChallengeView::end() {
    m_challenge.reset();
    {
        const QSignalBlocker blocker(m_switch);
        m_switch->setChecked(false);
    }
    m_check->setVisible(false);
    m_reveal->setVisible(false);
    m_banner->hide();
    refresh();
}

QString ChallengeView::check() {
    if (!m_challenge) return {};
    const FamilySpec& family = familyOf(m_challenge->family);
    const std::optional<BoxValues> values = m_window.familyValues(family);
    if (!values) {
        say(tr("اكتب عددًا في كل خانة من خانات «%1» ثم اضغط «تحقق».").arg(translated("Families", family.name)));
    } else {
        say(toQString(describeVerdict(checkChallenge(*m_challenge, family.id, *values), readerWording())));
    }
    return answer();
}

QString ChallengeView::reveal() {
    if (!m_challenge) return {};
    const FamilySpec& family = familyOf(m_challenge->family);
    say(tr("الحل: %1").arg(plainText(mathWriter().formula(family.id, m_challenge->values))));
    return answer();
}

QString ChallengeView::answer() const { return m_answer->text(); }

void ChallengeView::say(const QString& text) {
    m_answer->setText(text);
    m_answer->show();
    m_banner->setAccessibleDescription(tr("%1، %2").arg(m_title->text(), text));
    placed();
}

void ChallengeView::placed() {
    const QRect free = m_window.freeArea();
    const QPoint corner = m_window.canvas().mapTo(&m_window, free.topLeft());
    const int width = std::max(1, free.width() - 2 * bannerMargin);
    // As high as its lines need at that width, the answer's wrapped.
    QLayout* layout = m_banner->layout();
    const QSize size(
        width, layout->hasHeightForWidth() ? layout->totalHeightForWidth(width) : layout->totalSizeHint().height());
    m_banner->setFixedSize(size);
    const std::array<QRect, 2> places{
        {{corner + QPoint(bannerMargin, bannerMargin), size},
         {corner + QPoint(bannerMargin, free.height() - bannerMargin - size.height()), size}}};
    m_banner->move(m_window.labelPlaces().choose(places, LabelPlaces::Choice::firstFree, m_banner).topLeft());
}

void ChallengeView::paintOn(QPainter& painter) const {
    if (!m_challenge) return;
    paintCurve(painter, m_window, m_challenge->family, m_challenge->values, m_challenge->start, m_challenge->end,
               QPen(QColor(110, 110, 110, bandAlpha), bandWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

}  // namespace korvesta
