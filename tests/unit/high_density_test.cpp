// Screens of high pixel density: text is drawn with the screen's full
// resolution rather than enlarged, and flat shapes cover whole pixels. The
// ratio is fixed when the application starts, so these run only in the ctest
// entry at ratio 2 (layout.ratio_2, with QT_SCALE_FACTOR=2), which also holds
// the layout of every window against its baseline (layout_test.cpp).
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <sstream>

#include "app/registry.h"
#include "app/startup.h"
#include "tests/unit/support.h"

namespace {

std::string Rect(const QRect& r) {
    std::ostringstream out;
    out << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
    return out.str();
}

qreal Ratio() { return QGuiApplication::primaryScreen()->devicePixelRatio(); }

}  // namespace

// A label grabbed on the screen has the screen's ratio and resolution. Its
// ink lies where it lies at ratio 1, but it is drawn anew, not enlarged from
// ratio 1: an enlargement by pixel doubling makes every 2x2 block of device
// pixels one colour, a smooth one leaves thin stems grey.
TEST(HighDensity, TextIsDrawnAtFullResolution) {
    if (Ratio() != 2) GTEST_SKIP() << "for a device-pixel ratio of 2 (QT_SCALE_FACTOR=2)";
    if (!wendorix) CreateWindows();
    testing_support::ShowAndWait(*wendorix);
    testing_support::ShowAndWait(*molterna);
    const struct {
        const char* what;
        TLabel* label;
    } cases[] = {
        {"index entry, bold", wendorix->Label3},
        {"Games, regular", wendorix->Label1},
        {"title, -16 bold", molterna->Label1},
        {"wrapped text", molterna->Label3},
    };
    struct Hide {
        ~Hide() { molterna->Window()->hide(); }
    } hideAfterwards;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget* view = testing_support::ViewOf(c.label);
        const QRect box(testing_support::InView(*c.label, QPoint(0, 0)), QSize(c.label->Width(), c.label->Height()));
        const QImage fine = view->grab(box).toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(fine.devicePixelRatio(), 2);
        ASSERT_EQ(fine.size(), box.size() * 2);

        // The same label at ratio 1, rendered off the screen.
        QImage coarse(box.size(), QImage::Format_RGB32);
        coarse.setDevicePixelRatio(1);
        view->render(&coarse, QPoint(), QRegion(box));

        const QColor paper = testing_support::Painted(c.label->Color());
        const QRect ink = testing_support::InkBounds(coarse, coarse.rect(), paper);
        const QRect fineInk = testing_support::InkBounds(fine, fine.rect(), paper);
        ASSERT_FALSE(ink.isEmpty());
        // Within a pixel of where ratio 1 puts it, on every side.
        const QRect inDip(fineInk.topLeft() / 2, fineInk.bottomRight() / 2);
        EXPECT_LE(std::abs(inDip.left() - ink.left()), 1) << Rect(inDip) << " against " << Rect(ink);
        EXPECT_LE(std::abs(inDip.top() - ink.top()), 1) << Rect(inDip) << " against " << Rect(ink);
        EXPECT_LE(std::abs(inDip.right() - ink.right()), 1) << Rect(inDip) << " against " << Rect(ink);
        EXPECT_LE(std::abs(inDip.bottom() - ink.bottom()), 1) << Rect(inDip) << " against " << Rect(ink);

        int inkedBlocks = 0, mixed = 0;
        for (int y = 0; y + 1 < fine.height(); y += 2)
            for (int x = 0; x + 1 < fine.width(); x += 2) {
                const QRgb block[] = {fine.pixel(x, y), fine.pixel(x + 1, y), fine.pixel(x, y + 1),
                                      fine.pixel(x + 1, y + 1)};
                if (std::all_of(std::begin(block), std::end(block), [&](QRgb p) { return p == paper.rgb(); })) continue;
                ++inkedBlocks;
                if (std::any_of(std::begin(block), std::end(block), [&](QRgb p) { return p != block[0]; })) ++mixed;
            }
        EXPECT_GT(mixed, inkedBlocks / 3)
            << mixed << " of " << inkedBlocks << " inked blocks have more than one colour";

        // Stems are drawn, not smeared: a good part of the ink is the full
        // text colour, where at ratio 1 (and so in any enlargement of it)
        // thin stems are grey.
        const QColor pen = testing_support::Painted(c.label->Font().Color);
        auto solidShare = [&](const QImage& image) {
            int inked = 0, solid = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    if (image.pixel(x, y) == paper.rgb()) continue;
                    ++inked;
                    if (testing_support::Near(image.pixelColor(x, y), pen, 8)) ++solid;
                }
            return inked ? static_cast<double>(solid) / inked : 0.0;
        };
        EXPECT_GT(solidShare(fine), solidShare(coarse) + 0.1);
    }
}

// Flat shapes on whole pixels, such as a panel's bevel, cover the same
// pixels at ratio 2 as at ratio 1: each pixel's block of device pixels is
// that pixel's colour, none cut in half or moved by a device pixel.
TEST(HighDensity, PanelBevelCoversWholePixels) {
    if (Ratio() != 2) GTEST_SKIP() << "for a device-pixel ratio of 2 (QT_SCALE_FACTOR=2)";
    auto form = testing_support::BuildForm({.name = "bevel",
                                            .clientSize = definitions::Size{60, 40},
                                            .elements = {{.kind = definitions::Kind::Panel,
                                                          .name = "Panel",
                                                          .left = 5,
                                                          .top = 5,
                                                          .width = 12,
                                                          .height = 8,
                                                          .color = clCream}}});
    QWidget* panel = testing_support::ViewOf(testing_support::Find<TPanel>(*form, "Panel"));
    testing_support::ShowAndWait(*form);
    const QImage fine = panel->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QImage coarse(panel->size(), QImage::Format_RGB32);
    coarse.setDevicePixelRatio(1);
    panel->render(&coarse);
    ASSERT_EQ(fine.size(), coarse.size() * 2);
    std::ostringstream wrong;
    for (int y = 0; y < fine.height(); ++y)
        for (int x = 0; x < fine.width(); ++x)
            if (fine.pixel(x, y) != coarse.pixel(x / 2, y / 2))
                wrong << " (" << x << "," << y << ") of pixel (" << x / 2 << "," << y / 2 << ")";
    EXPECT_EQ(wrong.str(), "") << "device pixels not of their pixel's colour";
}
