// The text floor: the least a Qt Widgets program does to show what the index
// window shows at start-up. The same window (its frame at the index's place,
// its outer size once the window manager has framed it, its caption), a menu
// bar with the index's two items, a scroll area, and in it the cream panel,
// which draws its bevel and every text of the index in one paintEvent in the
// embedded font.
// Nothing else: no per-text widgets, no layout of the texts, no icon.
//
// What it draws is read from the index window itself at build time
// (index_texts.inc, written by index_texts), so it never drifts from it.
#include <QApplication>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QMenuBar>
#include <QPainter>
#include <QScrollArea>
#include <QStyleFactory>
#include <QVBoxLayout>
#include <QWindow>
#include <QtMath>
#include <cstdio>
#include <cstring>
#include <span>
#include <vector>

#include "bench/index_rows.h"
#include "fonts.h"

namespace {

using namespace index_rows;

// Set up as the program sets up its fonts: the em size in pixels, no
// kerning, hinting or font merging, so that the glyphs are the same.
QFont MakeFont(const char* family, int pixels, bool bold) {
    QFont font{QString::fromUtf8(family)};
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

void RegisterFont(std::span<const std::uint8_t> bytes) {
    const QByteArray data =
        QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    if (QFontDatabase::addApplicationFontFromData(data) < 0) std::fprintf(stderr, "text_floor: cannot load a font\n");
}

// The cream panel with its bevel, and every text drawn from its line box's top-left corner on the baseline at
// the rounded-up ascent, as the program draws a label.
class Panel : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), QColor::fromRgb(panelDef.rgb));
        // The panel's raised bevel, one pixel wide, as the program draws it.
        const int w = width(), h = height();
        const QColor light = palette().color(QPalette::Light), dark = palette().color(QPalette::Dark);
        painter.fillRect(0, 0, w - 1, 1, light);
        painter.fillRect(0, 0, 1, h - 1, light);
        painter.fillRect(w - 1, 0, 1, h, dark);
        painter.fillRect(0, h - 1, w, 1, dark);
        for (const Row& text : rows) {
            if (text.kind != Row::TextRow) continue;
            const Face& face = FaceOf(text);
            painter.setFont(face.font);
            painter.setPen(QColor::fromRgb(text.rgb));
            painter.drawText(QPoint(text.left, text.top + text.line * face.lineHeight + face.ascent),
                             QString::fromUtf8(text.text));
        }
    }

private:
    struct Face {
        const char* family;
        int pixels;
        bool bold;
        QFont font;
        int ascent, lineHeight;
    };
    const Face& FaceOf(const Row& text) {
        for (const Face& face : faces_)
            if (std::strcmp(face.family, text.family) == 0 && face.pixels == text.pixels && face.bold == text.bold)
                return face;
        QFont font = MakeFont(text.family, text.pixels, text.bold);
        const QFontMetricsF metrics(font);
        const int ascent = qCeil(metrics.ascent());
        faces_.push_back({text.family, text.pixels, text.bold, font, ascent, ascent + qCeil(metrics.descent())});
        return faces_.back();
    }
    std::vector<Face> faces_;
};

// The window's outer size is its frame's: the window manager's frame is
// known once it has framed the window, and the window is then made smaller
// by it, as the program does.
class Window : public QWidget {
public:
    Window() { resize(windowDef.width, windowDef.height); }

protected:
    bool event(QEvent* event) override {
        const auto type = event->type();
        if ((type == QEvent::Show || type == QEvent::Move || type == QEvent::WindowActivate) && windowHandle()) {
            const QMargins frame = windowHandle()->frameMargins();
            if (frame != applied_) {
                applied_ = frame;
                resize(windowDef.width - frame.left() - frame.right(), windowDef.height - frame.top() - frame.bottom());
            }
        }
        return QWidget::event(event);
    }

private:
    QMargins applied_;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    RegisterFont(fonts::LiberationSans_Regular());
    RegisterFont(fonts::LiberationSans_Bold());
    QApplication::setFont(MakeFont(windowDef.family, windowDef.pixels, false));

    Window window;
    window.setWindowTitle(QString::fromUtf8(windowDef.caption));
    window.move(windowDef.left, windowDef.top);  // a window's position is its frame's
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* menuBar = new QMenuBar(&window);
    menuBar->setNativeMenuBar(false);
    for (const Row& row : rows)
        if (row.kind == Row::MenuItemRow) menuBar->addAction(QString::fromUtf8(row.caption));
    layout->setMenuBar(menuBar);
    auto* scroller = new QScrollArea(&window);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(true);
    scroller->setFocusPolicy(Qt::NoFocus);
    // The client area reaches as far as the panel does; the panel's parts at
    // negative positions are never scrolled into view.
    auto* client = new QWidget;
    client->setMinimumSize(panelDef.left + panelDef.width, panelDef.top + panelDef.height);
    auto* panel = new Panel(client);
    panel->setGeometry(panelDef.left, panelDef.top, panelDef.width, panelDef.height);
    scroller->setWidget(client);
    layout->addWidget(scroller);
    window.show();
    return QApplication::exec();
}
