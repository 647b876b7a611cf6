// Window-system facts that differ between X11 and other platforms; all of
// them are answered in x11.cpp, the one home of X11 workarounds.
#pragma once
#include <QMargins>
#include <string>
#include <vector>

class QString;
class QWidget;

namespace classlib_qt {

namespace platform {
// What the command line chose: Qt's own options -display NAME and
// -platform NAME (also with two dashes); empty where it named none.
struct DisplayOptions {
    std::string display;
    std::string platform;
};
// Takes the display options out of the command line.
DisplayOptions TakeDisplayOptions(int& argc, char** argv);
// Called before Qt starts: true when the platform that Qt will be given is
// X11 and its display can be used, which Qt's command line then names;
// otherwise a one-line message.
bool DisplayAvailable(const DisplayOptions& options, std::vector<std::string>& qtArguments, std::string& message);
// The X display the program was started on.
const std::string& DisplayName();
// Called before Qt starts: true when the limit on open file descriptors
// leaves the program as many as it needs; otherwise a one-line message.
bool DescriptorsSuffice(std::string& message);
// Called before Qt starts: where the desktop has no session bus, or one that
// does not answer, keeps Qt from asking for one.
void LeaveSessionBusAlone();
// True while Qt starts its platform (from DisplayAvailable on).
bool PlatformStarting();
// The one line that says why Qt could not start its platform, from Qt's
// fatal message.
std::string PlatformFailure(const QString& message);
// The frame the window manager draws around a shown window (none before).
QMargins FrameMargins(const QWidget* window);
// Shows a hidden owned window, its native window made, in front of its owner
// and out of the taskbar and the pager, as the owner's dialog.
void ShowOwned(QWidget* window, QWidget* owner);
// Tells each window when the window manager changes the frame it draws
// around it, once Qt has taken the change in; installed once Qt has started.
void WatchFrameChanges();
// Tells a shown window when another client takes it away (unmaps it, and a
// window manager, if any, drops it), and hands the keyboard that another
// client gives a blocked window to the modal one; installed once Qt has
// started.
void WatchModalShows();
// Puts a shown window in front and makes it the active one.
void BringToFront(QWidget* window);
}  // namespace platform

}  // namespace classlib_qt
