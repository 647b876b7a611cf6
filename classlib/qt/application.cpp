// The application object: the window system's start and end, and the windows
// it owns for the whole run.
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPalette>
#include <QPixmap>
#include <QThreadPool>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "classlib/qt/font_configuration.h"
#include "classlib/qt/style.h"
#include "classlib/qt/views.h"

// Qt is given the program's name alone: of the command line, the program
// honours only the display and the platform, taken into the environment
// before Qt starts. Qt keeps its command line for as long as it runs.
struct TApplication::QtState {
    explicit QtState(char* programName) : argv{programName, nullptr} {}
    int argc = 1;
    char* argv[2];
    QApplication app{argc, argv};
};

static TApplication applicationInstance;
TApplication* Application = &applicationInstance;

TApplication::TApplication() : TComponent(nullptr) {}

// Qt cannot be ended from a static destructor; Run (or Finalize) ends it.
TApplication::~TApplication() { (void)qt_.release(); }

void TApplication::Report(std::string_view message) const {
    std::fprintf(stderr, "%s%s%.*s\n", programName_.c_str(), programName_.empty() ? "" : ": ",
                 static_cast<int>(message.size()), message.data());
}

namespace classlib_qt {

void FilterMessages(MessageFilter filter) {
    static std::vector<MessageFilter> filters;
    if (std::find(filters.begin(), filters.end(), filter) != filters.end()) return;
    if (filters.empty()) {
        static const QtMessageHandler qtOwn = qInstallMessageHandler(nullptr);
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            for (auto it = filters.rbegin(); it != filters.rend(); ++it)
                if ((*it)(type, context, message)) return;
            if (qtOwn) qtOwn(type, context, message);
        });
    }
    filters.push_back(filter);
}

}  // namespace classlib_qt

// Qt keeps the command line for the whole run, so it lives as long as Qt.
struct ProgramOnlyCommandLine {
    std::string name;
    char* argv[2] = {nullptr, nullptr};
    int argc = 1;
};

static ProgramOnlyCommandLine& CommandLineOf(const std::string& programName) {
    static ProgramOnlyCommandLine line;
    line.name = programName;
    line.argv[0] = line.name.data();
    line.argc = 1;
    return line;
}

void TApplication::Initialize() {
    if (ready_) return;
    ProgramOnlyCommandLine& line = CommandLineOf(programName_);
    Initialize(line.argc, line.argv);
}

void TApplication::Initialize(int& argc, char** argv) {
    if (ready_) return;
    classlib_qt::platform::TakeDisplayOptions(argc, argv);
    std::string message;
    if (!classlib_qt::platform::DisplayAvailable(message)) {
        Report(message);
        failed_ = true;
        return;
    }
    Start(argv[0]);
}

void TApplication::InitializeOffscreen() {
    if (ready_) return;
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    Start(CommandLineOf(programName_).argv[0]);
}

// The program has one thread. Qt would start threads of its own for work it
// can do on this one: it splits large fills and image conversions over its
// global thread pool, which is kept to one thread that never retires, and a
// menu bar asks the session bus for a global menu, which no desktop gives
// this program. A thread that cannot start (under a small memory limit)
// would be waited for forever, so the program then ends, saying why.
static void KeepToOneThread() {
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    QThreadPool::globalInstance()->setExpiryTimeout(-1);
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    classlib_qt::FilterMessages([](QtMsgType, const QMessageLogContext&, const QString& message) {
        if (!message.startsWith(QLatin1String("QThread::start: Thread creation error"))) return false;
        const QString reason = message.section(QLatin1Char('('), 1).section(QLatin1Char(')'), 0, 0);
        Application->Report("not enough memory to run (a thread could not be started: " + reason.toStdString() + ")");
        std::_Exit(1);
    });
}

// A window is disabled only while another is shown modally, and is drawn
// then exactly as before, its menu bar and scroll bars too: it takes no
// input, but does not look greyed.
static void KeepTheLookWhenDisabled() {
    QPalette palette = QApplication::palette();
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto colorRole = static_cast<QPalette::ColorRole>(role);
        palette.setBrush(QPalette::Disabled, colorRole, palette.brush(QPalette::Active, colorRole));
    }
    QApplication::setPalette(palette);
}

void TApplication::Start(char* programName) {
    KeepToOneThread();
    classlib_qt::platform::QuietPlatformNotes();
    classlib_qt::platform::EndWithLostDisplay();
    classlib_qt::accessibility::QuietBridge();
    classlib_qt::platform::LeaveSessionBusAlone();
    classlib_qt::platform::LeaveRuntimeFolderAlone();
    classlib_qt::fonts::UseOwnConfiguration();
    qt_ = std::make_unique<QtState>(programName);
    // The catalogue is Polish in every locale and on every command line.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    classlib_qt::accessibility::Install();
    classlib_qt::UseProgramStyle();
    KeepTheLookWhenDisabled();
    QApplication::setQuitOnLastWindowClosed(false);
    classlib_qt::platform::WatchFrameChanges();
    classlib_qt::fonts::RegisterEmbeddedFaces();
    QApplication::setFont(classlib_qt::ToQFont(TFont{}));
    ready_ = true;
}

// The title names the program to the desktop: its window class and the main
// window's icon name. Title bars show each window's caption alone.
void TApplication::SetTitle(std::string_view title) {
    title_ = title;
    if (qt_) QApplication::setApplicationName(QString::fromStdString(title_));
}

void TApplication::SetIcon(std::span<const std::uint32_t> argb32) {
    if (!qt_) return;
    constexpr int side = 32;
    if (argb32.size() != side * side) {
        Report("the application icon is not 32x32 pixels");
        return;
    }
    const QImage image(reinterpret_cast<const uchar*>(argb32.data()), side, side, side * 4,
                       QImage::Format_ARGB32_Premultiplied);
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(image)));
}

// The main window's icon name and the other windows' place as its dialogs
// are given to their windows when these are made.
void TApplication::Added(TForm* form) {
    if (!mainForm_) mainForm_ = form;
}

// A main window destroyed before the others leaves no main window behind.
void TApplication::ComponentRemoved(const TComponent* component) {
    if (component == mainForm_) mainForm_ = nullptr;
}

void TApplication::Failed(const char* reason) {
    Report(reason);
    failed_ = true;
}

int TApplication::Run() {
    int status = 1;
    if (ready_ && !failed_ && mainForm_) {
        mainForm_->Show();
        status = QApplication::exec();
    }
    Finalize();
    return status;
}

void TApplication::Finalize() {
    DestroyComponents();  // every window, newest first
    mainForm_ = nullptr;
    qt_.reset();
    ready_ = false;
}

void TApplication::Terminate() {
    if (qt_) QApplication::exit(0);
}
