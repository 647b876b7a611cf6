// Helpers of the widget tests: a JPEG encoder for pictures of known pixels,
// grabs of what a window shows, and running code while a window is modal.
#pragma once
#include <QImage>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <vector>

#include "classlib/forms.h"
#include "classlib/qt/views.h"

namespace testing_support {

struct Rgb {
    std::uint8_t r, g, b;
};

// A baseline JPEG of the given size; pixel(x, y) gives each pixel's colour.
std::vector<std::uint8_t> EncodeJpeg(int width, int height, const std::function<Rgb(int, int)>& pixel,
                                     int quality = 95);

inline QWidget* WidgetOf(const TControl* control) { return control->View(); }
inline QWidget* ClientOf(const TForm& form) { return form.ClientView(); }

// What the client area of the window shows, at its current size.
QImage GrabClient(const TForm& form);

// Shows `form` modally; once it is up, runs `whileShown`, then closes it as
// the window manager's close does. Returns ShowModal's result.
int ShowModalAndThen(TForm& form, const std::function<void()>& whileShown);

// Lets queued window-system events be handled.
void ProcessEvents();

}  // namespace testing_support
