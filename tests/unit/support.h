// Helpers of the widget tests: a JPEG encoder for pictures of known pixels,
// grabs of what a window shows, mouse input as the window system delivers it,
// windows built from definitions, and running code while a window is modal.
#pragma once
#include <QColor>
#include <QImage>
#include <QRect>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "classlib/forms.h"
#include "classlib/qt/views.h"
#include "definitions/definition.h"

namespace testing_support {

struct Rgb {
    std::uint8_t r, g, b;
};

// A baseline JPEG of the given size; pixel(x, y) gives each pixel's colour.
// A greyscale picture stores only the red channel.
std::vector<std::uint8_t> EncodeJpeg(int width, int height, const std::function<Rgb(int, int)>& pixel, int quality = 95,
                                     bool greyscale = false);

// The widget that shows a control: its own for a panel, its container's for
// a label or a picture (made if not yet there).
inline QWidget* ViewOf(TControl* control) { return classlib_qt::ViewOf(*control); }
inline QWidget* ClientOf(TForm& form) { return form.Window()->Client(); }

// What the client area of the window shows, at its current size.
QImage GrabClient(TForm& form);
// What a control shows, cut from its container.
QImage GrabControl(TControl& control);

// Where the control lies in its window's client area.
QRect RectInClient(TControl& control, TForm& form);
// A point of the control (in its own coordinates) in its view's coordinates.
QPoint InView(const TControl& control, QPoint at);
// The mouse pointer's shape over a point of the control, after the mouse
// has moved there.
Qt::CursorShape CursorOver(TControl& control, QPoint at = QPoint(1, 1));

// Shows the window (not modally) and waits until it is on the screen.
void ShowAndWait(TForm& form);

// Mouse input through the window the widget lies in, routed by Qt as real
// input is (so a window blocked by a modal one does not get it). `at` is in
// the widget's coordinates.
void MousePress(QWidget* widget, Qt::MouseButton button, QPoint at);
void MouseRelease(QWidget* widget, Qt::MouseButton button, QPoint at);
void MouseClick(QWidget* widget, Qt::MouseButton button, QPoint at);
// The same at a point of a control, in the control's coordinates.
void MousePress(TControl* control, Qt::MouseButton button, QPoint at);
void MouseRelease(TControl* control, Qt::MouseButton button, QPoint at);
void MouseClick(TControl* control, Qt::MouseButton button, QPoint at);

// Shows `form` modally; once it is up, runs `whileShown`, then closes it as
// the window manager's close does. Returns ShowModal's result.
int ShowModalAndThen(TForm& form, const std::function<void()>& whileShown);

// Lets queued window-system events be handled.
void ProcessEvents();

// The colour a TColor is expected to paint in, worked out here rather than by
// the class library: a fixed colour is its red, green and blue; a system
// colour is the desktop palette's colour of the role that stands for it, and
// the desktop background is teal.
QColor Painted(TColor color);
bool Near(QColor a, QColor b, int tolerance);

// The smallest rectangle holding every pixel of `area` that is not exactly
// `background`; empty when there is none.
QRect InkBounds(const QImage& image, const QRect& area, QColor background);

// A plain window built from a definition, with handlers by name.
using HandlerMap = std::map<std::string, TNotifyEvent, std::less<>>;
std::unique_ptr<TForm> BuildForm(const definitions::FormDef& definition, const HandlerMap& handlers = {});

template <class Control>
Control* Find(const TForm& form, std::string_view name) {
    return dynamic_cast<Control*>(form.FindComponent(name));
}

// Every window of the program once, in the order it creates them (made the
// first time, as the program makes them), and one of them by its key.
const std::vector<TForm*>& Windows();
TForm* Window(std::string_view key);

}  // namespace testing_support
