#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLocale>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "app/single_instance.h"
#include "app/window_host.h"
#include "ui/features/picture_actions.h"
#include "ui/features/version.h"
#include "ui/menu/user_settings.h"
#include "ui/output/session_keeper.h"
#include "ui/texts/language.h"
#include "ui/texts/notation.h"
#include "ui/texts/text.h"
#include "ui/window/main_window.h"

namespace {

using korvesta::toQString;

// The options that every Qt program takes, which QApplication reads itself.
struct QtOption {
    std::string_view name;
    bool takesValue;
};
constexpr std::array<QtOption, 21> qtOptions{{
    {"platform", true},        {"platformpluginpath", true},
    {"platformtheme", true},   {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true},
    {"qwindowtitle", true},    {"reverse", false},
    {"session", true},         {"display", true},
    {"geometry", true},        {"name", true},
    {"title", true},           {"icon", true},
    {"visual", true},          {"style", true},
    {"stylesheet", true},      {"widgetcount", false},
    {"nograb", false},         {"dograb", false},
    {"sync", false},
}};

void write(std::FILE* stream, const QString& text) {
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
    std::fflush(stream);
}

// What the command line asks of a window that is to open.
struct CommandLine {
    std::optional<int> status;  // the exit status, if the program ends at once
    bool newWindow = false;     // a window of its own, whether one runs on the display or not
    QString display{};          // the X display named by -display, if any
    QString lesson{};           // the lesson file to open, if one is named
    QString language{};         // the language asked for with --lang, if any
    bool restore = false;       // the session of the run before is brought back
};

// Answers --help and --version, and refuses what the program does not take,
// before anything needs a display or asks a running instance.
CommandLine answerCommandLine(int argc, char** argv) {
    QCoreApplication core(argc, argv);
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("كورفيستا: رسم منحنيات الدوال لطلاب الرياضيات.\n"
                       "Korvesta: a function plotter for Arabic-speaking students."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("يعرض هذه المساعدة. / Shows this help."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("يعرض رقم الإصدار. / Shows the version."));
    const QCommandLineOption newWindow(
        QStringLiteral("new-window"),
        QStringLiteral("يفتح نافذة جديدة ولو كانت للبرنامج نافذة على الشاشة. / Opens a new window even if the "
                       "program already shows one on the display."));
    const QCommandLineOption language(
        QStringLiteral("lang"),
        QStringLiteral("لغة نصوص البرنامج: ar أو en أو fr. / The language of the program's texts: ar, en or fr."),
        QStringLiteral("ar|en|fr"));
    const QCommandLineOption restore(
        QStringLiteral("restore"),
        QStringLiteral("يعيد ما كان في النافذة حين انتهى البرنامج آخر مرة. / Brings back what the window held when "
                       "the program last ended."));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(newWindow);
    parser.addOption(language);
    parser.addOption(restore);
    parser.addPositionalArgument(QStringLiteral("lesson"),
                                 QStringLiteral("ملف درس يُفتح في نافذة جديدة. / A .korvesta lesson "
                                                "file to open in a new window."),
                                 QStringLiteral("[lesson]"));
    for (const QtOption& option : qtOptions) {
        QCommandLineOption qt(toQString(option.name), QString());
        if (option.takesValue) qt.setValueName(QStringLiteral("value"));
        qt.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(qt);
    }
    const QString usage = parser.helpText();
    const bool parsed = parser.parse(QCoreApplication::arguments());
    if (parsed && parser.isSet(help)) {
        write(stdout, usage);
        return {.status = 0};
    }
    if (parsed && parser.isSet(version)) {
        write(stdout, QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(),
                                                    QCoreApplication::applicationVersion()));
        return {.status = 0};
    }
    if (!parsed || parser.positionalArguments().size() > 1) {
        const QString arabic = !parser.unknownOptionNames().isEmpty()
                                   ? QStringLiteral("korvesta: خيار غير معروف: %1")
                                         .arg(parser.unknownOptionNames().join(QStringLiteral("، ")))
                               : parsed ? QStringLiteral("korvesta: يأخذ البرنامج ملف درس واحدًا على الأكثر: %1")
                                              .arg(parser.positionalArguments().join(QStringLiteral(" ")))
                                        : QStringLiteral("korvesta: سطر الأوامر غير صحيح.");
        const QString english = parsed ? QStringLiteral("korvesta: at most one lesson file: %1")
                                             .arg(parser.positionalArguments().join(QStringLiteral(" ")))
                                       : QStringLiteral("korvesta: %1").arg(parser.errorText());
        write(stderr, arabic + QLatin1Char('\n') + english + QStringLiteral("\n\n") + usage);
        return {.status = 1};
    }
    const QString code = parser.value(language);
    if (parser.isSet(language) &&
        !std::ranges::any_of(korvesta::languages, [&](std::string_view known) { return toQString(known) == code; })) {
        write(stderr, QStringLiteral("korvesta: لغة غير معروفة: %1؛ اللغات: ar و en و fr.\n"
                                     "korvesta: unknown language: %1; the languages are ar, en and fr.\n\n")
                              .arg(code) +
                          usage);
        return {.status = 1};
    }
    const QString lesson = parser.positionalArguments().value(0);
    // A lesson, or the session brought back, opens in a window of its own.
    return {std::nullopt,
            parser.isSet(newWindow) || !lesson.isEmpty() || parser.isSet(restore),
            parser.value(QStringLiteral("display")),
            lesson,
            code,
            parser.isSet(restore)};
}

// Brings the window in front of the others, unfolded, and gives it the focus;
// on Wayland through the startup token of the launch that asked for it.
void bringForward(QWidget& window, const QByteArray& startupToken) {
    if (!startupToken.isEmpty() && QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        qputenv("XDG_ACTIVATION_TOKEN", startupToken);
    window.setWindowState((window.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window.show();
    window.raise();
    window.activateWindow();
}

// While the application starts, Qt's messages are held back: if no window
// platform can start, Qt ends the program through a fatal message, and two
// clear lines take the place of its own.
QStringList heldMessages;

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg) {
        write(stderr,
              QStringLiteral("korvesta: تعذّر فتح نافذة البرنامج: لا توجد شاشة رسومية يمكن الوصول إليها (راجع المتغير "
                             "DISPLAY أو WAYLAND_DISPLAY).\n"
                             "korvesta: cannot open a window: no graphical display can be reached (check DISPLAY or "
                             "WAYLAND_DISPLAY).\n"));
        std::_Exit(1);
    }
    heldMessages << qFormatLogMessage(type, context, message);
}

// Once the window is up, the window platform ends the program by itself when
// the connection to its display server breaks, after a message of its own;
// two clear lines take its place, naming the display.
struct LostDisplay {
    std::string_view qtMessage;  // how the platform's message begins
    const char* variable;        // the environment variable that names the display
};
constexpr std::array<LostDisplay, 2> lostDisplays{{
    {"The X11 connection broke", "DISPLAY"},
    {"The Wayland connection broke", "WAYLAND_DISPLAY"},
}};

QtMessageHandler qtHandler = nullptr;

void watchForLostDisplay(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    for (const LostDisplay& lost : lostDisplays) {
        if (!message.startsWith(QLatin1String(lost.qtMessage.data(), qsizetype(lost.qtMessage.size())))) continue;
        const QString display = qEnvironmentVariable(lost.variable);
        write(stderr, QStringLiteral("korvesta: انقطع الاتصال بالشاشة الرسومية «%1» فانتهى البرنامج، وقد يكون خادم "
                                     "العرض قد توقف.\n"
                                     "korvesta: the connection to the graphical display \"%1\" was lost, so the "
                                     "program ended; the display server may have stopped.\n")
                          .arg(display));
        std::_Exit(1);
    }
    qtHandler(type, context, message);
}

}  // namespace

// The last guard: an exception that an event's handling left uncaught is told,
// and the window goes on with what it holds. Every operation catches its own
// errors; this is for what none foresaw.
class GuardedApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception& error) {
            told(error.what());
        } catch (...) {
            told("unknown");
        }
        return false;
    }

private:
    void told(const char* what) {
        std::fprintf(stderr, "korvesta: unexpected failure: %s\n", what);
        // Shown once the handling has unwound, one message at a time.
        if (std::exchange(m_telling, true)) return;
        QTimer::singleShot(0, this, [this] {
            QMessageBox::critical(activeWindow(), applicationDisplayName(),
                                  QCoreApplication::translate("Application",
                                                              "حدث خطأ غير متوقع فلم يتمّ ما طُلب. بقي ما في النافذة "
                                                              "كما كان، ويمكن المتابعة."));
            m_telling = false;
        });
    }

    bool m_telling = false;
};

int main(int argc, char** argv) {
    QCoreApplication::setApplicationName(QStringLiteral("korvesta"));
    QCoreApplication::setApplicationVersion(toQString(korvesta::programVersion));
    const CommandLine commandLine = answerCommandLine(argc, argv);
    if (commandLine.status) return *commandLine.status;

    // The desktop's token for bringing a window forward, before the window platform takes it.
    const QByteArray startupToken = qgetenv("XDG_ACTIVATION_TOKEN");
    const QtMessageHandler previous = qInstallMessageHandler(holdMessage);
    GuardedApplication app(argc, argv);
    qtHandler = previous;
    qInstallMessageHandler(watchForLostDisplay);
    for (const QString& message : std::as_const(heldMessages)) write(stderr, message + QLatin1Char('\n'));
    heldMessages.clear();

    // A second launch on the same display brings the running window forward.
    std::unique_ptr<korvesta::SingleInstance> instance;
    const std::optional<QString> display =
        korvesta::displayKey(QGuiApplication::platformName(),
                             commandLine.display.isEmpty() ? qEnvironmentVariable("DISPLAY") : commandLine.display,
                             qEnvironmentVariable("WAYLAND_DISPLAY"));
    // Without a runtime folder of the user's (none could be made), every launch opens its own.
    const QString folder = display && !commandLine.newWindow
                               ? QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)
                               : QString();
    if (!folder.isEmpty()) {
        instance = std::make_unique<korvesta::SingleInstance>(folder, *display);
        if (instance->forwardToRunning(startupToken)) return 0;
    }

    korvesta::configureApplication();
    // The language asked for, else the one chosen last, else the system's; the notation chosen last.
    QString language = commandLine.language;
    if (language.isEmpty()) language = korvesta::UserSettings::language();
    if (!std::ranges::any_of(korvesta::languages, [&](std::string_view known) { return toQString(known) == language; }))
        language = korvesta::languageForLocale(QLocale::system().name());
    korvesta::useLanguage(language);
    const korvesta::Notation* notation = korvesta::notationNamed(korvesta::UserSettings::notation());
    if (notation || language != QLatin1String("ar"))
        korvesta::useNotation(notation ? *notation : korvesta::designedNotation(), language);
    // What the run before kept is there to bring back; this run keeps its own.
    korvesta::SessionKeeper::startRun();
    // The window is built again when another language is chosen in its menu.
    korvesta::WindowHost host;
    if (instance)
        QObject::connect(instance.get(), &korvesta::SingleInstance::comeForward, &host,
                         [&host](const QByteArray& token) { bringForward(host.window(), token); });
    host.window().show();
    if (auto* actions = host.window().findChild<korvesta::PictureActions*>()) {
        if (commandLine.restore) actions->restoreSession();
        if (!commandLine.lesson.isEmpty()) actions->openLessonFile(commandLine.lesson);
    }
    return QApplication::exec();
}
