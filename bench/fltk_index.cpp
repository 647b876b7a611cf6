// A reference drawn by another toolkit: FLTK shows the index window's texts
// at the same places as the text floor does, for the benchmark only. The
// window (its client area the index window's outer size at its place, as the
// empty Qt window's is), a menu bar with the index's two items, a scroll
// area, and in it the cream panel, which draws its bevel and every text of
// the index in one draw() in Liberation Sans (the system's: FLTK takes its
// faces from fontconfig), each on the baseline at its font's ascent.
//
// What it draws is read from the index window itself at build time
// (index_texts.inc, written by index_texts), as for the text floor.
#include <FL/Fl.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Menu_Bar.H>
#include <FL/Fl_Scroll.H>
#include <FL/Fl_Widget.H>
#include <FL/fl_draw.H>

#include <cstring>
#include <string>
#include <vector>

#include "bench/index_rows.h"

namespace {

using namespace index_rows;

Fl_Color ColourOf(unsigned rgb) {
    return fl_rgb_color(static_cast<uchar>(rgb >> 16), static_cast<uchar>(rgb >> 8), static_cast<uchar>(rgb));
}

// FLTK's faces are numbered; each family and weight the index uses gets one,
// named as FLTK's Xft names them (a leading ' ' plain, 'B' bold).
class Faces {
public:
    Fl_Font Of(const Row& text) {
        for (const Face& face : faces_)
            if (std::strcmp(face.family, text.family) == 0 && face.bold == text.bold) return face.number;
        const Fl_Font number = static_cast<Fl_Font>(FL_FREE_FONT + faces_.size());
        names_.push_back((text.bold ? "B" : " ") + std::string(text.family));
        Fl::set_font(number, names_.back().c_str());
        faces_.push_back({text.family, text.bold, number});
        return number;
    }

private:
    struct Face {
        const char* family;
        bool bold;
        Fl_Font number;
    };
    std::vector<Face> faces_;
    std::vector<std::string> names_;  // FLTK keeps the pointers
};

class Panel : public Fl_Widget {
public:
    Panel(int x, int y, int w, int h) : Fl_Widget(x, y, w, h) {}

    void draw() override {
        fl_rectf(x(), y(), w(), h(), ColourOf(panelDef.rgb));
        fl_color(FL_WHITE);
        fl_rectf(x(), y(), w() - 1, 1);
        fl_rectf(x(), y(), 1, h() - 1);
        fl_color(FL_DARK3);
        fl_rectf(x() + w() - 1, y(), 1, h());
        fl_rectf(x(), y() + h() - 1, w(), 1);
        for (const Row& text : rows) {
            if (text.kind != Row::TextRow) continue;
            fl_font(faces_.Of(text), text.pixels);
            fl_color(ColourOf(text.rgb));
            const int ascent = fl_height() - fl_descent();
            fl_draw(text.text, x() + text.left, y() + text.top + text.line * fl_height() + ascent);
        }
    }

private:
    Faces faces_;
};

}  // namespace

int main(int argc, char** argv) {
    Fl_Double_Window window(windowDef.left, windowDef.top, windowDef.width, windowDef.height, windowDef.caption);
    window.color(FL_BACKGROUND_COLOR);
    Fl_Menu_Bar menu(0, 0, windowDef.width, 22);
    menu.textsize(windowDef.pixels);
    for (const Row& row : rows)
        if (row.kind == Row::MenuItemRow) menu.add(row.caption);
    Fl_Scroll scroller(0, menu.h(), windowDef.width, windowDef.height - menu.h());
    scroller.type(Fl_Scroll::VERTICAL_ALWAYS);
    Panel panel(scroller.x() + panelDef.left, scroller.y() + panelDef.top, panelDef.width, panelDef.height);
    scroller.end();
    window.end();
    window.resizable(&scroller);
    window.show(argc, argv);
    return Fl::run();
}
