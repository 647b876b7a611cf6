// Screens of high pixel density: the windows keep their layout in
// device-independent pixels whatever the device-pixel ratio, and text is
// drawn with the screen's full resolution rather than enlarged.
//
// The ratio is fixed when the application starts, so the comparison takes
// two runs (see tests/CMakeLists.txt): each writes the layout of every window
// to the file WENDERAL_LAYOUT_DUMP names, and the run at ratio 2 compares
// its layout with the file WENDERAL_LAYOUT_REFERENCE names.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <algorithm>
#include <cstdlib>
#include <fstream>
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

std::string Size(const QSize& s) { return std::to_string(s.width()) + "x" + std::to_string(s.height()); }

void DumpElements(std::ostream& out, const TWinControl& parent, int depth) {
    for (const TControl* c : parent.Controls()) {
        const std::string indent(static_cast<std::size_t>(depth) * 2, ' ');
        const QWidget* view = testing_support::WidgetOf(c);
        if (const auto* label = dynamic_cast<const TLabel*>(c)) {
            out << indent << c->Name() << " label " << Rect(view->geometry()) << "\n";
            for (const std::string& line : label->Lines()) out << indent << "  | " << line << "\n";
        } else if (const auto* panel = dynamic_cast<const TPanel*>(c)) {
            out << indent << c->Name() << " panel " << Rect(view->geometry()) << "\n";
            DumpElements(out, *panel, depth + 1);
        } else if (dynamic_cast<const TImage*>(c)) {
            auto* image = static_cast<classlib_qt::ImageView*>(c->View());
            out << indent << c->Name() << " image " << Rect(view->geometry()) << " picture "
                << Size(image->Picture().size()) << "\n";
        }
    }
}

// A window keeps the size it was given either as its outer size or as its
// client area's; the other one depends on the frame the window manager draws,
// whose thickness is the platform's, not the window's.
std::string SizeKept(const TForm& form) {
    const QSize given(form.Width(), form.Height());
    const QSize outer = form.Window()->frameGeometry().size(), client(form.ClientWidth(), form.ClientHeight());
    if (outer == given) return Size(given) + " as outer size";
    if (client == given) return Size(given) + " as client area";
    return Size(given) + " lost: outer " + Size(outer) + ", client " + Size(client);
}

// Every window as it stands when shown: its place, size and scroll range,
// its menu bar, then each element's box and a label's lines.
std::string LayoutOfEveryWindow() {
    if (!wendorix) CreateWindows();
    std::ostringstream out;
    for (TComponent* component : Application->Components()) {
        auto* form = dynamic_cast<TForm*>(component);
        if (!form) continue;
        testing_support::ShowAndWait(*form);
        classlib_qt::FormView* window = form->Window();
        const QPoint at = window->frameGeometry().topLeft();
        out << "window " << form->Name() << " \"" << form->Caption() << "\" at " << at.x() << "," << at.y()
            << " size " << SizeKept(*form) << " extent " << Size(window->Client()->Extent());
        if (window->MenuBar()) out << " menu bar " << window->MenuBar()->height() << " high";
        out << "\n";
        DumpElements(out, *form, 1);
        window->hide();  // hiding is no close: the program goes on
    }
    testing_support::ProcessEvents();
    return out.str();
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The lines only one side has, in order, by their longest common run.
std::string Diff(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    const std::size_t n = a.size(), m = b.size();
    std::vector<std::vector<int>> common(n + 1, std::vector<int>(m + 1, 0));
    for (std::size_t i = n; i-- > 0;)
        for (std::size_t j = m; j-- > 0;)
            common[i][j] = a[i] == b[j] ? common[i + 1][j + 1] + 1 : std::max(common[i + 1][j], common[i][j + 1]);
    std::ostringstream out;
    std::size_t i = 0, j = 0;
    while (i < n || j < m) {
        if (i < n && j < m && a[i] == b[j]) {
            ++i, ++j;
        } else if (i < n && (j == m || common[i + 1][j] >= common[i][j + 1])) {
            out << "-" << i + 1 << ": " << a[i] << "\n";
            ++i;
        } else {
            out << "+" << j + 1 << ": " << b[j] << "\n";
            ++j;
        }
    }
    return out.str();
}

qreal Ratio() { return QGuiApplication::primaryScreen()->devicePixelRatio(); }

}  // namespace

TEST(HighDensity, LayoutIsTheSameAtEveryRatio) {
    const char* dumpFile = std::getenv("WENDERAL_LAYOUT_DUMP");
    const char* referenceFile = std::getenv("WENDERAL_LAYOUT_REFERENCE");
    if (!dumpFile && !referenceFile) GTEST_SKIP() << "neither WENDERAL_LAYOUT_DUMP nor WENDERAL_LAYOUT_REFERENCE is set";

    const std::string layout = LayoutOfEveryWindow();
    if (dumpFile) {
        std::ofstream(dumpFile) << layout;
        std::printf("layout at ratio %g written to %s\n", Ratio(), dumpFile);
    }
    if (referenceFile) {
        std::ifstream in(referenceFile);
        ASSERT_TRUE(in) << "no layout to compare with in " << referenceFile;
        std::stringstream reference;
        reference << in.rdbuf();
        const std::string diff = Diff(SplitLines(reference.str()), SplitLines(layout));
        EXPECT_TRUE(diff.empty()) << "the layout at ratio " << Ratio() << " differs from " << referenceFile
                                  << " (- there, + here):\n"
                                  << diff;
    }
}

// A label grabbed on the screen has the screen's ratio and resolution. Its
// ink lies where it lies at ratio 1, but it is drawn anew, not enlarged from
// ratio 1: an enlargement by pixel doubling makes every 2x2 block of device
// pixels one colour, a smooth one leaves thin stems grey.
TEST(HighDensity, TextIsDrawnAtFullResolution) {
    if (Ratio() != 2) GTEST_SKIP() << "for a device-pixel ratio of 2 (QT_SCALE_FACTOR=2)";
    if (!wendorix) CreateWindows();
    const struct {
        const char* what;
        TLabel* label;
    } cases[] = {
        {"index entry, bold", wendorix->Label3},
        {"Games, regular", wendorix->Label1},
        {"title, -16 bold", molterna->Label1},
        {"wrapped text", molterna->Label3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget* view = testing_support::WidgetOf(c.label);
        const QImage fine = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(fine.devicePixelRatio(), 2);
        ASSERT_EQ(fine.size(), view->size() * 2);

        // The same label at ratio 1, rendered off the screen.
        QImage coarse(view->size(), QImage::Format_RGB32);
        coarse.setDevicePixelRatio(1);
        view->render(&coarse);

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
        EXPECT_GT(mixed, inkedBlocks / 3) << mixed << " of " << inkedBlocks << " inked blocks have more than one colour";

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
    auto form = testing_support::BuildForm(
        {.name = "bevel", .clientSize = forms::Size{60, 40},
         .elements = {{.kind = forms::Kind::Panel, .name = "Panel", .left = 5, .top = 5, .width = 12, .height = 8,
                       .color = clCream}}});
    QWidget* panel = testing_support::WidgetOf(testing_support::Find<TPanel>(*form, "Panel"));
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
