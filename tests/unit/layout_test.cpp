// The layout of every window, as the program builds and shows it, against a
// reviewed baseline per device-pixel ratio: tests/unit/layout/ratio-1.txt and
// ratio-2.txt. Each window is shown in turn and written down through the
// class library's own properties (and its native window's frame): its place,
// outer and client size, then every element in creation order with its kind,
// box, parent and stacking place, colour, font, cursor and the lines its text
// is drawn in. A difference fails with the first differing lines.
//
// ctest runs it at ratio 1 and at ratio 2 (layout.ratio_1, layout.ratio_2).
// After a change that is meant to move something, renew the baselines and
// review their diff before committing it:
//   WENDERAL_LAYOUT_UPDATE=1 ctest --test-dir <build> -R '^layout\.'
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/startup.h"
#include "classlib/forms.h"

namespace {

namespace fs = std::filesystem;

const fs::path baselines = fs::path(__FILE__).parent_path() / "layout";

std::string Hex(TColor color) {
    char text[24];
    if (color.IsSystem())
        std::snprintf(text, sizeof text, "system %u", color.value & ~TColor::SystemBit);
    else
        std::snprintf(text, sizeof text, "#%02x%02x%02x", color.Red(), color.Green(), color.Blue());
    return text;
}

std::string Describe(const TFont& font) {
    std::string text = "font \"" + font.Name + "\" " + std::to_string(font.Height) + " " + Hex(font.Color);
    if (font.Style.Contains(fsBold)) text += " bold";
    if (font.Style.Contains(fsItalic)) text += " italic";
    if (font.Style.Contains(fsUnderline)) text += " underline";
    return text;
}

std::string Box(int left, int top, int width, int height) {
    return std::to_string(left) + "," + std::to_string(top) + " " + std::to_string(width) + "x" +
           std::to_string(height);
}

// The native window the form is shown in; its frame is the window system's.
QWindow* NativeWindowOf(const TForm& form) {
    QWindow* found = nullptr;
    for (QWindow* window : QGuiApplication::topLevelWindows())
        if (window->isVisible() && window->title().toStdString() == form.Caption()) {
            EXPECT_EQ(found, nullptr) << "two shown windows are titled \"" << form.Caption() << "\"";
            found = window;
        }
    return found;
}

void DumpElement(std::ostream& out, const TControl& control) {
    const TWinControl* parent = control.Parent();
    std::string kind = "control";
    if (dynamic_cast<const TLabel*>(&control)) kind = "label";
    if (dynamic_cast<const TImage*>(&control)) kind = "image";
    if (dynamic_cast<const TPanel*>(&control)) kind = "panel";
    out << "  " << control.Name() << " " << kind << " "
        << Box(control.Left(), control.Top(), control.Width(), control.Height());
    if (parent) {
        const auto& siblings = parent->Controls();
        out << " in " << parent->Name() << "#"
            << std::find(siblings.begin(), siblings.end(), &control) - siblings.begin();
    } else {
        out << " in nothing";
    }
    out << " colour " << Hex(control.Color()) << " " << Describe(control.Font());
    if (control.Cursor() == crHandPoint) out << " hand";
    if (auto* image = dynamic_cast<TImage*>(const_cast<TControl*>(&control))) {
        TJPEGImage& picture = image->Picture();
        if (picture.Empty())
            out << " no picture";
        else if (picture.Decode())
            out << " picture " << picture.Width() << "x" << picture.Height();
        else
            out << " picture refused: " << picture.Error();
    }
    out << "\n";
    if (const auto* label = dynamic_cast<const TLabel*>(&control))
        for (const std::string& line : label->Lines()) out << "    | " << line << "\n";
}

void DumpWindow(std::ostream& out, TForm& form) {
    out << "window " << form.Name() << " \"" << form.Caption() << "\" "
        << (form.BorderStyle() == bsSingle ? "single" : "sizeable");
    const TBorderIcons icons = form.BorderIcons();
    if (icons.Contains(biSystemMenu)) out << " system-menu";
    if (icons.Contains(biMinimize)) out << " minimize";
    if (icons.Contains(biMaximize)) out << " maximize";
    out << "\n";

    form.Show();
    QWindow* native = NativeWindowOf(form);
    if (native) {
        if (!QTest::qWaitForWindowExposed(native)) ADD_FAILURE() << form.Name() << " was not exposed";
        for (int i = 0; i < 3; ++i) QGuiApplication::processEvents();
        const QRect frame = native->frameGeometry();
        out << "  at " << frame.x() << "," << frame.y() << " outer " << frame.width() << "x" << frame.height();
    } else {
        ADD_FAILURE() << "no shown native window titled \"" << form.Caption() << "\"";
        out << "  not shown";
    }
    out << " client " << form.ClientWidth() << "x" << form.ClientHeight() << "\n";
    out << "  colour " << Hex(form.Color()) << " " << Describe(form.Font()) << "\n";
    if (const TMainMenu* menu = form.Menu()) {
        out << "  menu";
        for (const TMenuItem* item : menu->Items()) out << " \"" << item->Caption() << "\"";
        out << "\n";
    }
    for (TComponent* component : form.Components())
        if (const auto* control = dynamic_cast<const TControl*>(component)) DumpElement(out, *control);
    // The main window's close would end the run; the others are closed as
    // the user closes them.
    if (&form != Application->MainForm()) form.Close();
}

std::string LayoutOfEveryWindow() {
    if (!Application->MainForm()) CreateWindows();
    std::ostringstream out;
    for (TComponent* component : Application->Components())
        if (auto* form = dynamic_cast<TForm*>(component)) DumpWindow(out, *form);
    for (int i = 0; i < 3; ++i) QGuiApplication::processEvents();
    return out.str();
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// A unified diff of the first `maxHunks` hunks, each headed by the window it
// lies in, and how many lines differ in all.
std::string UnifiedDiff(const std::vector<std::string>& a, const std::vector<std::string>& b,
                        std::size_t maxHunks = 6) {
    // The common head and tail are left out of the longest-common-run table.
    std::size_t head = 0;
    while (head < a.size() && head < b.size() && a[head] == b[head]) ++head;
    std::size_t tail = 0;
    while (tail < a.size() - head && tail < b.size() - head && a[a.size() - 1 - tail] == b[b.size() - 1 - tail]) ++tail;
    const std::size_t n = a.size() - head - tail, m = b.size() - head - tail;
    std::vector<std::vector<int>> common(n + 1, std::vector<int>(m + 1, 0));
    for (std::size_t i = n; i-- > 0;)
        for (std::size_t j = m; j-- > 0;)
            common[i][j] =
                a[head + i] == b[head + j] ? common[i + 1][j + 1] + 1 : std::max(common[i + 1][j], common[i][j + 1]);
    // The edit script over the whole files: ' ', '-' or '+' with the line
    // numbers in a and b.
    struct Edit {
        char op;
        std::size_t i, j;
    };
    std::vector<Edit> script;
    for (std::size_t k = 0; k < head; ++k) script.push_back({' ', k, k});
    std::size_t i = 0, j = 0;
    while (i < n || j < m) {
        if (i < n && j < m && a[head + i] == b[head + j]) {
            script.push_back({' ', head + i++, head + j++});
        } else if (i < n && (j == m || common[i + 1][j] >= common[i][j + 1])) {
            script.push_back({'-', head + i++, head + j});
        } else {
            script.push_back({'+', head + i, head + j++});
        }
    }
    for (std::size_t k = 0; k < tail; ++k) script.push_back({' ', head + n + k, head + m + k});

    constexpr std::size_t context = 3;
    std::ostringstream out;
    std::size_t changed = 0, hunks = 0;
    for (const Edit& e : script) changed += e.op != ' ';
    for (std::size_t k = 0; k < script.size();) {
        if (script[k].op == ' ') {
            ++k;
            continue;
        }
        // A hunk: from `context` lines before this change to `context` lines
        // after the last change that follows within twice the context.
        const std::size_t begin = k > context ? k - context : 0;
        std::size_t end = k, quiet = 0;
        for (std::size_t x = k; x < script.size() && quiet <= 2 * context; ++x) {
            if (script[x].op == ' ') {
                ++quiet;
            } else {
                quiet = 0;
                end = x;
            }
        }
        end = std::min(script.size(), end + 1 + context);
        if (hunks++ == maxHunks) {
            out << "... and more\n";
            break;
        }
        std::size_t fromA = 0, fromB = 0;
        for (std::size_t x = begin; x < end; ++x) {
            fromA += script[x].op != '+';
            fromB += script[x].op != '-';
        }
        std::string window;
        for (std::size_t x = script[begin].i + 1; x-- > 0;)
            if (x < a.size() && a[x].starts_with("window ")) {
                window = a[x];
                break;
            }
        out << "@@ -" << script[begin].i + 1 << "," << fromA << " +" << script[begin].j + 1 << "," << fromB << " @@ "
            << window << "\n";
        for (std::size_t x = begin; x < end; ++x) {
            const Edit& e = script[x];
            out << e.op << (e.op == '+' ? b[e.j] : a[e.i]) << "\n";
        }
        k = end;
    }
    return std::to_string(changed) + " lines differ\n" + out.str();
}

}  // namespace

TEST(Layout, EveryWindowAsTheBaselineHasIt) {
    const qreal ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
    std::ostringstream name;
    name << "ratio-" << ratio << ".txt";
    const fs::path baseline = baselines / name.str();
    const std::string layout = LayoutOfEveryWindow();

    if (const char* update = std::getenv("WENDERAL_LAYOUT_UPDATE"); update && *update && std::string(update) != "0") {
        fs::create_directories(baselines);
        std::ofstream(baseline, std::ios::binary) << layout;
        std::printf("layout at ratio %g written to %s: review its diff\n", ratio, baseline.c_str());
        return;
    }
    std::ifstream in(baseline, std::ios::binary);
    ASSERT_TRUE(in) << "no baseline " << baseline << " for ratio " << ratio << " (WENDERAL_LAYOUT_UPDATE=1 writes one)";
    std::stringstream expected;
    expected << in.rdbuf();
    if (expected.str() == layout) return;
    ADD_FAILURE() << "the layout at ratio " << ratio << " differs from " << baseline << " (- baseline, + now):\n"
                  << UnifiedDiff(SplitLines(expected.str()), SplitLines(layout));
}
