// How the elements look: fonts, colours, text layout, and the painting rules
// of labels, panels, pictures and a window's client area. Nothing else paints.
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QtMath>
#include <cmath>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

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

namespace {

// What laying out and drawing text needs of a font, kept per font for the
// whole run: its ascent and line height, and the advance of each character.
// A line is as tall as the font's ascent and descent, each rounded up to
// whole pixels (13 pixels for the -11 font); the baseline lies at the
// rounded-up ascent. With kerning off and
// nothing joined across characters, a text's advance is the exact sum of its
// characters' advances, which Qt rounds as it rounds a whole string's.
struct FontMeasures {
    TFont font;
    int ascent = 0;
    int lineHeight = 0;
    std::unordered_map<char16_t, qreal> advances;
    std::optional<QFontMetricsF> metrics;  // only while a layout runs

    qreal Advance(QChar c) {
        auto [it, added] = advances.try_emplace(c.unicode(), 0.0);
        if (added) {
            if (!metrics) metrics.emplace(ToQFont(font));
            it->second = metrics->horizontalAdvance(c);
        }
        return it->second;
    }
    qreal Advance(QStringView text) {
        qreal sum = 0;
        for (QChar c : text) sum += Advance(c);
        return sum;
    }
};

FontMeasures& MeasuresOf(const TFont& font) {
    static std::vector<std::unique_ptr<FontMeasures>> known;
    for (auto& m : known)
        if (m->font.Name == font.Name && m->font.Height == font.Height && m->font.Style == font.Style) return *m;
    auto& m = *known.emplace_back(std::make_unique<FontMeasures>());
    m.font = font;
    const QFontMetricsF metrics(ToQFont(font));
    m.ascent = qCeil(metrics.ascent());
    m.lineHeight = m.ascent + qCeil(metrics.descent());
    return m;
}

int Rounded(qreal advance) { return static_cast<int>(std::floor(advance + 0.5)); }

}  // namespace

// Word wrapping breaks at spaces only. Runs of spaces inside a line stay as
// they are; the run at a break is dropped. A word wider than the width stands
// alone on its line and is cut at the label's right edge when drawn.
TextLayout LayOutText(std::string_view utf8, const TFont& tfont, bool wordWrap, int wrapWidth) {
    TextLayout layout;
    if (!QGuiApplication::instance()) return layout;
    FontMeasures& measures = MeasuresOf(tfont);
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    layout.lineHeight = measures.lineHeight;
    auto push = [&](QStringView line, qreal advance) {
        layout.lines.push_back(line.toString().toStdString());
        layout.width = qMax(layout.width, Rounded(advance));
    };
    const QStringView all(text);
    if (!wordWrap) {
        push(all, measures.Advance(all));
    } else {
        qsizetype i = 0;
        const qsizetype n = all.size();
        auto skipRun = [&](bool spaces) {
            while (i < n && (all[i] == u' ') == spaces) ++i;
        };
        qsizetype lineStart = 0;
        skipRun(true);
        skipRun(false);
        qsizetype lineEnd = i;
        qreal lineAdvance = measures.Advance(all.first(lineEnd));
        auto fits = [&](qreal advance) { return Rounded(advance) <= wrapWidth; };
        while (i < n) {
            const qsizetype spacesStart = i;
            skipRun(true);
            const qreal spacesAdvance = measures.Advance(all.sliced(spacesStart, i - spacesStart));
            const qsizetype wordStart = i;
            skipRun(false);
            if (i == wordStart) {  // spaces at the end: kept where they fit
                if (fits(lineAdvance + spacesAdvance)) {
                    lineEnd = i;
                    lineAdvance += spacesAdvance;
                }
                break;
            }
            const qreal wordAdvance = measures.Advance(all.sliced(wordStart, i - wordStart));
            if (fits(lineAdvance + spacesAdvance + wordAdvance)) {
                lineEnd = i;
                lineAdvance += spacesAdvance + wordAdvance;
            } else {
                push(all.sliced(lineStart, lineEnd - lineStart), lineAdvance);
                lineStart = wordStart;
                lineEnd = i;
                lineAdvance = wordAdvance;
            }
        }
        push(all.sliced(lineStart, lineEnd - lineStart), lineAdvance);
    }
    measures.metrics.reset();
    return layout;
}

namespace rendering {

namespace {

// A label is opaque: its bounds in its colour, then the lines from the
// top-left corner; what falls outside the bounds is cut off.
void PaintLabel(QPainter& painter, const TLabel& label) {
    painter.fillRect(0, 0, label.Width(), label.Height(), ToQColor(label.Color()));
    painter.setFont(ToQFont(label.Font()));
    painter.setPen(ToQColor(label.Font().Color));
    const int ascent = MeasuresOf(label.Font()).ascent;
    const auto& lines = label.Lines();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int top = static_cast<int>(i) * label.LineHeight();
        if (top >= label.Height()) break;
        painter.drawText(QPoint(0, top + ascent), QString::fromStdString(lines[i]));
    }
}

// Unscaled from the box's top-left corner and cut at the box; the rest of
// the box is not painted, so the parent's background shows. The picture is
// decoded at its first paint; a failure is reported once.
void PaintImage(QPainter& painter, TImage& image) {
    TJPEGImage& jpeg = image.Picture();
    if (jpeg.Decode()) {
        const QImage picture(jpeg.Pixels().data(), jpeg.Width(), jpeg.Height(), jpeg.Width() * 3,
                             QImage::Format_RGB888);
        painter.drawImage(QPoint(0, 0), picture);
    } else if (!image.FailureReported() && !jpeg.Empty()) {
        image.SetFailureReported();
        const TComponent* owner = image.Owner();
        Application->Report("window " + (owner ? owner->Name() : std::string("?")) + ", element " + image.Name() +
                            ": the picture cannot be shown: " + jpeg.Error());
    }
}

}  // namespace

void PaintControl(QPainter& painter, TControl& control) {
    if (const auto* label = dynamic_cast<const TLabel*>(&control))
        PaintLabel(painter, *label);
    else if (auto* image = dynamic_cast<TImage*>(&control))
        PaintImage(painter, *image);
}

// A window's client area is its colour. A panel adds a raised bevel: light
// top and left edges, dark bottom and right edges (the dark edges own the
// top-right and bottom-left corners). Each edge is a rectangle one pixel
// wide, so that it covers whole pixels at any device-pixel ratio.
void PaintBackground(QPainter& painter, const TWinControl& container, QSize size, const QRect& dirty) {
    painter.fillRect(dirty, ToQColor(container.Color()));
    if (!dynamic_cast<const TPanel*>(&container)) return;
    const int w = size.width(), h = size.height();
    const QColor light = ToQColor(clBtnHighlight), dark = ToQColor(clBtnShadow);
    painter.fillRect(0, 0, w - 1, 1, light);
    painter.fillRect(0, 0, 1, h - 1, light);
    painter.fillRect(w - 1, 0, 1, h, dark);
    painter.fillRect(0, h - 1, w, 1, dark);
}

}  // namespace rendering

}  // namespace classlib_qt
