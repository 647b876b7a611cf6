// The program's start-up, call for call as app/main.cpp makes it, with the
// clock read between its stages, to show where the start-up spends its time
// (keep it in step with app/main.cpp).
// The windows are created by the same Application->CreateForm calls, in the
// same order as CreateWindows() (the table is generated from it), so that the
// index window and the others can be told apart.
//
// Once the index panel has been painted it prints one line on stderr, every
// value a CLOCK_MONOTONIC time in ms:
//   stages main=... initialized=... icon_set=... index_created=... windows_created=... shown=... painted=...
// and then runs on like the program until it is closed or killed.
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <cstdio>
#include <ctime>

#include "app/registry.h"
#include "classlib/qt/views.h"
#include "icons.h"

namespace {

double Now() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

struct Stages {
    double main = 0, initialized = 0, iconSet = 0, indexCreated = 0, windowsCreated = 0, shown = 0, painted = 0;
} stages;

// Notes when the index window is shown and when its panel begins its first
// paint, and prints the stages once the event loop has gone round after that
// paint, so that printing does not delay the window reaching the screen.
struct Watcher : QObject {
    QObject* window = nullptr;
    QObject* panel = nullptr;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window && event->type() == QEvent::Show && stages.shown == 0) stages.shown = Now();
        if (watched == panel && event->type() == QEvent::Paint && stages.painted == 0) {
            stages.painted = Now();
            QTimer::singleShot(0, [] {
                std::fprintf(stderr,
                             "stages main=%.3f initialized=%.3f icon_set=%.3f index_created=%.3f "
                             "windows_created=%.3f shown=%.3f painted=%.3f\n",
                             stages.main, stages.initialized, stages.iconSet, stages.indexCreated,
                             stages.windowsCreated, stages.shown, stages.painted);
            });
        }
        return false;
    }
};

}  // namespace

int main() {
    stages.main = Now();
    Application->Initialize();
    Application->SetTitle("Wenderal");
    stages.initialized = Now();
    Application->SetIcon(icons::wenderal());
    stages.iconSet = Now();
    bool first = true;
#define WINDOW(key)                              \
    Application->CreateForm(key);                \
    if (first) stages.indexCreated = Now();      \
    first = false;
#include "bench_windows.inc"
#undef WINDOW
    stages.windowsCreated = Now();
    Watcher watcher;
    if (TForm* index = Application->MainForm()) {
        watcher.window = index->Window();
        watcher.panel = wendorix->Panel1->View();
        index->Window()->installEventFilter(&watcher);
        wendorix->Panel1->View()->installEventFilter(&watcher);
    }
    return Application->Run();
}
