// How the elements look: fonts, colours, and the painting rules of labels,
// panels, pictures and a window's client area. Nothing else paints.
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QtMath>
#include <cstdio>

#include "classlib/qt/views.h"

// The face that stands in for "MS Sans Serif" is registered by TApplication.
static const char* const StandInFamily = "Liberation Sans";

TColor ColorToRGB(TColor color) {
    if (!color.IsSystem()) return color;
    if (color == clBackground) return clTeal;  // X11 tells no desktop colour
    auto fromPalette = [](QPalette::ColorRole role, TColor fallback) {
        if (!QGuiApplication::instance()) return fallback;
        QColor c = QGuiApplication::palette().color(QPalette::Active, role);
        return TColor::Rgb(c.red(), c.green(), c.blue());
    };
    if (color == clBtnFace) return fromPalette(QPalette::Button, TColor::Rgb(240, 240, 240));
    if (color == clWindowText) return fromPalette(QPalette::WindowText, clBlack);
    if (color == clBtnHighlight) return fromPalette(QPalette::Light, clWhite);
    if (color == clBtnShadow) return fromPalette(QPalette::Dark, TColor::Rgb(160, 160, 160));
    return clBlack;
}

namespace classlib_qt {

QColor ToQColor(TColor color) {
    TColor rgb = ColorToRGB(color);
    return QColor(rgb.Red(), rgb.Green(), rgb.Blue());
}

QFont ToQFont(const TFont& font) {
    QFont f(font.Name == "MS Sans Serif" ? QString(StandInFamily) : QString::fromStdString(font.Name));
    // A negative height is the character height in pixels without internal
    // leading, that is the em size; a positive one is in points at 96 dpi.
    if (font.Height < 0)
        f.setPixelSize(-font.Height);
    else if (font.Height > 0)
        f.setPixelSize(font.Height * 96 / 72);
    f.setBold(font.Style.Contains(fsBold));
    f.setItalic(font.Style.Contains(fsItalic));
    f.setUnderline(font.Style.Contains(fsUnderline));
    f.setKerning(false);
    f.setHintingPreference(QFont::PreferNoHinting);  // the same advances on every machine
    f.setStyleStrategy(QFont::NoFontMerging);
    return f;
}

// A line is as tall as the font's ascent and descent, each rounded up to
// whole pixels (13 pixels for the -11 font); the baseline lies at the
// rounded-up ascent.
static int Ascent(const QFont& font) { return qCeil(QFontMetricsF(font).ascent()); }
static int LineHeight(const QFont& font) { return Ascent(font) + qCeil(QFontMetricsF(font).descent()); }

// Word wrapping breaks at spaces only. Runs of spaces inside a line stay as
// they are; the run at a break is dropped. A word wider than the width stands
// alone on its line and is cut at the label's right edge when drawn.
LabelLayout LayOutLabel(const QString& text, const QFont& font, bool wordWrap, int wrapWidth) {
    QFontMetrics metrics(font);
    LabelLayout layout;
    layout.lineHeight = LineHeight(font);
    if (!wordWrap) {
        layout.lines = QStringList{text};
    } else {
        qsizetype i = 0;
        const qsizetype n = text.size();
        auto takeRun = [&](bool spaces) {
            qsizetype start = i;
            while (i < n && (text[i] == u' ') == spaces) ++i;
            return text.mid(start, i - start);
        };
        QString line = takeRun(true);
        line += takeRun(false);
        auto fits = [&](const QString& s) { return metrics.horizontalAdvance(s) <= wrapWidth; };
        while (i < n) {
            QString candidate = line + takeRun(true);
            QString word = takeRun(false);
            if (word.isEmpty()) {  // spaces at the end: kept where they fit
                if (fits(candidate)) line = candidate;
                break;
            }
            candidate += word;
            if (fits(candidate)) {
                line = candidate;
            } else {
                layout.lines << line;
                line = word;
            }
        }
        layout.lines << line;
    }
    for (const QString& l : layout.lines) layout.width = qMax(layout.width, metrics.horizontalAdvance(l));
    return layout;
}

const LabelLayout& LabelView::Layout(int wrapWidth) {
    auto* label = static_cast<TLabel*>(Control());
    if (!layoutValid_ || layoutWidth_ != wrapWidth) {
        layout_ = LayOutLabel(QString::fromStdString(label->Caption()), ToQFont(label->Font()),
                              label->WordWrap(), wrapWidth);
        layoutValid_ = true;
        layoutWidth_ = wrapWidth;
    }
    return layout_;
}

// A label is opaque: its bounds in its colour, then the lines from the
// top-left corner; what falls outside the bounds is cut off.
void LabelView::paintEvent(QPaintEvent*) {
    auto* label = static_cast<TLabel*>(Control());
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(label->Color()));
    const LabelLayout& layout = Layout(label->WrapWidth());
    QFont font = ToQFont(label->Font());
    painter.setFont(font);
    painter.setPen(ToQColor(label->Font().Color));
    const int ascent = Ascent(font);
    for (int i = 0; i < layout.lines.size(); ++i) {
        int top = i * layout.lineHeight;
        if (top >= height()) break;
        painter.drawText(QPoint(0, top + ascent), layout.lines[i]);
    }
}

// Raised bevel: light top and left edges, dark bottom and right edges (the
// dark edges own the top-right and bottom-left corners). Each edge is a
// rectangle one pixel wide, so that it covers whole pixels at any
// device-pixel ratio.
void PanelView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(Control()->Color()));
    const int w = width(), h = height();
    const QColor light = ToQColor(clBtnHighlight), dark = ToQColor(clBtnShadow);
    painter.fillRect(0, 0, w - 1, 1, light);
    painter.fillRect(0, 0, 1, h - 1, light);
    painter.fillRect(w - 1, 0, 1, h, dark);
    painter.fillRect(0, h - 1, w, 1, dark);
}

const QImage& ImageView::Picture() {
    if (picture_.isNull()) {
        TJPEGImage& jpeg = static_cast<TImage*>(Control())->Picture();
        if (jpeg.Decode()) {
            picture_ = QImage(jpeg.Pixels().data(), jpeg.Width(), jpeg.Height(), jpeg.Width() * 3,
                              QImage::Format_RGB888);
        } else if (!reported_ && !jpeg.Empty()) {
            reported_ = true;
            const TComponent* owner = Control()->Owner();
            std::fprintf(stderr, "wenderal: window %s, element %s: the picture cannot be shown: %s\n",
                         owner ? owner->Name().c_str() : "?", Control()->Name().c_str(),
                         jpeg.Error().c_str());
        }
    }
    return picture_;
}

// Unscaled from the box's top-left corner and cut at the box; the rest of
// the box is not painted, so the parent's background shows.
void ImageView::paintEvent(QPaintEvent*) {
    const QImage& picture = Picture();
    if (picture.isNull()) return;
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), picture);
}

void ClientView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), ToQColor(Control()->Color()));
}

}  // namespace classlib_qt
