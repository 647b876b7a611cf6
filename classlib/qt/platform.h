// Window-system facts that differ between X11 and other platforms; all of
// them are answered in x11.cpp, the one home of X11 workarounds.
#pragma once
#include <QMargins>
#include <string>

class QWidget;

namespace classlib_qt {

namespace platform {
// Called before Qt starts: true when the platform that Qt will be given is
// X11 and its display can be used; otherwise a one-line message.
bool DisplayAvailable(std::string& message);
// Qt's own options that choose the display or the platform (-display NAME,
// -platform NAME) are taken from the command line into the environment,
// where DisplayAvailable decides on them.
void TakeDisplayOptions(int& argc, char** argv);
// Called before Qt starts: where the desktop has no session bus, keeps Qt
// from having one started that would outlive the program.
void LeaveSessionBusAlone();
// Called before Qt starts: where the environment names no runtime folder,
// keeps Qt from making one.
void LeaveRuntimeFolderAlone();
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
// Ends the program with one line and exit status 1 when the connection to
// the X server is lost.
void EndWithLostDisplay();
// Keeps the platform's notes on what it cannot do (such as raising a window
// offscreen) out of the program's output.
void QuietPlatformNotes();
}  // namespace platform

}  // namespace classlib_qt
