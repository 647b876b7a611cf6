#include "tests/unit/support.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPalette>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <cstdlib>

#include <gtest/gtest.h>

#include "app/registry.h"
#include "app/startup.h"
#include "definitions/builder.h"
#include "tools/portraits/jpeg.h"

namespace testing_support {

std::vector<std::uint8_t> EncodeJpeg(int width, int height, const std::function<Rgb(int, int)>& pixel, int quality,
                                     bool greyscale) {
    const std::size_t components = greyscale ? 1 : 3;
    std::vector<unsigned char> samples;
    samples.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * components);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Rgb c = pixel(x, y);
            samples.push_back(c.r);
            if (!greyscale) {
                samples.push_back(c.g);
                samples.push_back(c.b);
            }
        }
    return portraits::EncodeJpeg(samples, width, height, quality, static_cast<int>(components));
}

QImage GrabClient(TForm& form) {
    QWidget* client = ClientOf(form);
    return client->grab(QRect(QPoint(0, 0), client->size())).toImage().convertToFormat(QImage::Format_RGB32);
}

QPoint InView(const TControl& control, QPoint at) {
    if (dynamic_cast<const TWinControl*>(&control)) return at;
    return at + QPoint(control.Left(), control.Top());
}

QImage GrabControl(TControl& control) {
    QWidget* view = ViewOf(&control);
    const QRect box(InView(control, QPoint(0, 0)), QSize(control.Width(), control.Height()));
    return view->grab(box & view->rect()).toImage().convertToFormat(QImage::Format_RGB32);
}

QRect RectInClient(TControl& control, TForm& form) {
    QWidget* view = ViewOf(&control);
    return QRect(view->mapTo(ClientOf(form), InView(control, QPoint(0, 0))), QSize(control.Width(), control.Height()));
}

Qt::CursorShape CursorOver(TControl& control, QPoint at) {
    QWidget* view = ViewOf(&control);
    QTest::mouseMove(view->window()->windowHandle(), view->mapTo(view->window(), InView(control, at)));
    ProcessEvents();
    return view->cursor().shape();
}

void ShowAndWait(TForm& form) {
    form.Show();
    if (!QTest::qWaitForWindowExposed(form.Window()->windowHandle()))
        std::fprintf(stderr, "window %s was not exposed\n", form.Name().c_str());
    ProcessEvents();
}

namespace {
QPoint InWindow(QWidget* widget, QPoint at) { return widget->mapTo(widget->window(), at); }
}  // namespace

void MousePress(QWidget* widget, Qt::MouseButton button, QPoint at) {
    QTest::mousePress(widget->window()->windowHandle(), button, {}, InWindow(widget, at));
}

void MouseRelease(QWidget* widget, Qt::MouseButton button, QPoint at) {
    QTest::mouseRelease(widget->window()->windowHandle(), button, {}, InWindow(widget, at));
}

void MouseClick(QWidget* widget, Qt::MouseButton button, QPoint at) {
    MousePress(widget, button, at);
    MouseRelease(widget, button, at);
}

void MousePress(TControl* control, Qt::MouseButton button, QPoint at) {
    MousePress(ViewOf(control), button, InView(*control, at));
}

void MouseRelease(TControl* control, Qt::MouseButton button, QPoint at) {
    MouseRelease(ViewOf(control), button, InView(*control, at));
}

void MouseClick(TControl* control, Qt::MouseButton button, QPoint at) {
    MousePress(control, button, at);
    MouseRelease(control, button, at);
}

int ShowModalAndThen(TForm& form, const std::function<void()>& whileShown) {
    QTimer::singleShot(0, [&form, whileShown] {
        whileShown();
        form.Window()->close();  // as the window manager's close request does
    });
    return form.ShowModal();
}

void ProcessEvents() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

QColor Painted(TColor color) {
    struct SystemColourRole {
        TColor color;
        QPalette::ColorRole role;
    };
    static constexpr SystemColourRole roles[] = {
        {clBtnFace, QPalette::Button},
        {clWindowText, QPalette::WindowText},
        {clBtnHighlight, QPalette::Light},
        {clBtnShadow, QPalette::Dark},
    };
    if (!color.IsSystem()) return QColor(color.Red(), color.Green(), color.Blue());
    if (color == clBackground) return QColor(0, 128, 128);
    for (const SystemColourRole& r : roles)
        if (r.color == color) return QColor::fromRgb(QGuiApplication::palette().color(QPalette::Active, r.role).rgb());
    ADD_FAILURE() << "no palette role for system colour " << std::hex << color.value;
    return {};
}

bool Near(QColor a, QColor b, int tolerance) {
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

QRect InkBounds(const QImage& image, const QRect& area, QColor background) {
    QRect ink;
    const QRect within = area & image.rect();
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            if (image.pixelColor(x, y).rgb() != background.rgb()) ink |= QRect(x, y, 1, 1);
    return ink;
}

std::unique_ptr<TForm> BuildForm(const definitions::FormDef& definition, const HandlerMap& handlers) {
    auto form = std::make_unique<TForm>(nullptr);
    definitions::Build(*form, definition, [&handlers](std::string_view name) -> TNotifyEvent {
        auto it = handlers.find(name);
        return it == handlers.end() ? TNotifyEvent{} : it->second;
    });
    return form;
}

const std::vector<TForm*>& Windows() {
    static const std::vector<TForm*> windows = [] {
        if (!wendorix) CreateWindows();
        std::vector<TForm*> all;
        for (TComponent* c : Application->Components())
            if (auto* form = dynamic_cast<TForm*>(c)) all.push_back(form);
        return all;
    }();
    return windows;
}

TForm* Window(std::string_view key) {
    for (TForm* form : Windows())
        if (form->Name() == key) return form;
    return nullptr;
}

}  // namespace testing_support
