// Windows: automatic scrolling of sizable windows, fixed single-frame
// windows, and the index window's frame, client area and contents.
#include <gtest/gtest.h>

#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QWindow>
#include <functional>
#include <vector>

#include "index/wendorixu.h"
#include "tests/unit/support.h"

using namespace testing_support;
using definitions::ElementDef;
using definitions::FormDef;
using definitions::Kind;

namespace {

ElementDef Block(std::string_view name, QRect r) {
    return {.name = name,
            .left = r.x(),
            .top = r.y(),
            .width = r.width(),
            .height = r.height(),
            .autoSize = false,
            .color = clBlue};
}

FormDef OneBlockWindow(TFormBorderStyle style, QRect block) {
    return {.name = "scrolling",
            .left = 40,
            .top = 40,
            .clientSize = definitions::Size{200, 100},
            .borderStyle = style,
            .elements = {Block("Block", block)}};
}

struct ScrollCase {
    const char* name;
    QRect block;
    bool horizontal, vertical;
};

void PrintTo(const ScrollCase& c, std::ostream* os) { *os << c.name; }

class Scrolling : public testing::TestWithParam<ScrollCase> {};

TEST_P(Scrolling, BarsExactlyWhenElementsReachPastTheClientArea) {
    const ScrollCase& c = GetParam();
    auto form = BuildForm(OneBlockWindow(bsSizeable, c.block));
    ShowAndWait(*form);
    QScrollArea* scroller = form->Window()->Scroller();
    QScrollBar* h = scroller->horizontalScrollBar();
    QScrollBar* v = scroller->verticalScrollBar();
    EXPECT_EQ(h->isVisible(), c.horizontal);
    EXPECT_EQ(v->isVisible(), c.vertical);

    // The range is the elements' extent, from 0: what lies left of or above
    // the client area's origin can never be scrolled into view.
    const QSize extent(std::max(0, c.block.right() + 1), std::max(0, c.block.bottom() + 1));
    const QSize view = scroller->viewport()->size();
    EXPECT_EQ(h->minimum(), 0);
    EXPECT_EQ(v->minimum(), 0);
    EXPECT_EQ(h->maximum(), std::max(0, extent.width() - view.width()));
    EXPECT_EQ(v->maximum(), std::max(0, extent.height() - view.height()));
    h->setValue(h->minimum());
    v->setValue(v->minimum());
    ProcessEvents();
    EXPECT_EQ(ClientOf(*form)->pos(), QPoint(0, 0));
    h->setValue(h->maximum());
    v->setValue(v->maximum());
    ProcessEvents();
    const QPoint farCorner = ClientOf(*form)->mapTo(scroller->viewport(), QPoint(extent.width(), extent.height()));
    if (c.horizontal) {
        EXPECT_EQ(farCorner.x(), view.width());
    }
    if (c.vertical) {
        EXPECT_EQ(farCorner.y(), view.height());
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, Scrolling,
                         testing::Values(ScrollCase{"FillsClientAreaExactly", QRect(0, 0, 200, 100), false, false},
                                         ScrollCase{"OnePixelPastRight", QRect(0, 0, 201, 50), true, false},
                                         ScrollCase{"OnePixelPastBottom", QRect(0, 0, 50, 101), false, true},
                                         ScrollCase{"PastBoth", QRect(150, 80, 100, 100), true, true},
                                         ScrollCase{"FarPastBoth", QRect(900, 700, 10, 10), true, true},
                                         ScrollCase{"NegativePartsDoNotCount", QRect(-50, -60, 250, 160), false, false},
                                         ScrollCase{"WhollyAboveAndLeft", QRect(-300, -300, 100, 100), false, false},
                                         ScrollCase{"NegativeTopPastRight", QRect(-20, -500, 300, 550), true, false},
                                         // One bar takes room from the other direction, which then needs its bar.
                                         ScrollCase{"TallAndNearlyAsWide", QRect(0, 0, 195, 150), true, true},
                                         ScrollCase{"WideAndNearlyAsTall", QRect(0, 0, 250, 95), true, true}),
                         [](const testing::TestParamInfo<ScrollCase>& p) { return std::string(p.param.name); });

TEST(Scrolling, FollowsElementsThatMoveOrGrow) {
    auto form = BuildForm({.name = "scrolling",
                           .clientSize = definitions::Size{200, 100},
                           .elements = {Block("Block", QRect(0, 0, 50, 50)), {.name = "Text", .caption = "x"}}});
    ShowAndWait(*form);
    QScrollArea* scroller = form->Window()->Scroller();
    ASSERT_FALSE(scroller->verticalScrollBar()->isVisible());
    Find<TLabel>(*form, "Block")->SetBounds(0, 80, 50, 50);
    ProcessEvents();
    EXPECT_TRUE(scroller->verticalScrollBar()->isVisible());
    EXPECT_EQ(scroller->verticalScrollBar()->maximum(), 130 - scroller->viewport()->height());
    Find<TLabel>(*form, "Block")->SetBounds(0, 0, 50, 50);
    ProcessEvents();
    EXPECT_FALSE(scroller->verticalScrollBar()->isVisible());
    // An auto-sized label that grows with its text widens the range.
    Find<TLabel>(*form, "Text")->SetCaption(std::string(200, 'W'));
    ProcessEvents();
    EXPECT_TRUE(scroller->horizontalScrollBar()->isVisible());
}

// Width and Height are the outer size, frame included, also for a window
// sized by its client area; the frame counts once it is known, and the place
// and size then follow the window manager's moves and resizes.
TEST(Sizes, OuterSizeFollowsTheFrameAndTheUser) {
    auto form = BuildForm({.name = "outer", .left = 50, .top = 40, .clientSize = definitions::Size{200, 100}});
    EXPECT_EQ(form->Width(), 200);  // no frame is known yet
    ShowAndWait(*form);
    const QMargins frame = form->Window()->windowHandle()->frameMargins();
    ASSERT_FALSE(frame.isNull());
    EXPECT_EQ(form->Width(), 200 + frame.left() + frame.right());
    EXPECT_EQ(form->Height(), 100 + frame.top() + frame.bottom());
    form->Window()->windowHandle()->setFramePosition(QPoint(70, 60));
    form->Window()->windowHandle()->resize(300, 150);
    ProcessEvents();
    EXPECT_EQ(QPoint(form->Left(), form->Top()), QPoint(70, 60));
    EXPECT_EQ(form->Width(), 300 + frame.left() + frame.right());
    EXPECT_EQ(form->ClientWidth(), 300);
    EXPECT_EQ(form->ClientHeight(), 150);
    EXPECT_EQ(form->Window()->size(), QSize(300, 150));  // nothing undoes the user's size
    form->Window()->hide();
}

// A frame the window manager changes later (maximised, a window may lose its
// borders) changes the outer size only: the client area is what the window
// manager gave, whatever the frame was when the window was first shown.
TEST(Sizes, AFrameChangedLaterKeepsTheClientAreaTheWindowManagerGave) {
    auto form = BuildForm({.name = "reframed", .left = 50, .top = 40, .clientSize = definitions::Size{200, 100}});
    form->FrameKnown({1, 20, 1, 5});
    EXPECT_EQ(QSize(form->Width(), form->Height()), QSize(202, 125));
    form->ResizedTo(302, 225);  // maximised: 300 by 200 inside the old frame
    form->FrameKnown({0, 19, 0, 0});
    form->ResizedTo(300, 219);  // the same client area inside the new frame
    EXPECT_EQ(QSize(form->ClientWidth(), form->ClientHeight()), QSize(300, 200));
    form->FrameKnown({1, 20, 1, 5});  // restored
    form->ResizedTo(202, 125);
    EXPECT_EQ(QSize(form->ClientWidth(), form->ClientHeight()), QSize(200, 100));
}

// A window's colour and font are its controls' to take; its sizes stay,
// by whichever of the two it was sized, and as the user last resized it.
struct LookChange {
    const char* name;
    bool byClient;
    bool resizedByTheUser;
    std::function<void(TForm&)> change;
};

void PrintTo(const LookChange& c, std::ostream* os) { *os << c.name; }

class SizesAfterALookChange : public testing::TestWithParam<LookChange> {};

TEST_P(SizesAfterALookChange, StayAsTheyWere) {
    definitions::FormDef definition{.name = "look", .left = 50, .top = 40};
    if (GetParam().byClient)
        definition.clientSize = definitions::Size{200, 100};
    else
        definition.outerSize = definitions::Size{300, 200};
    auto form = BuildForm(definition);
    ShowAndWait(*form);
    if (GetParam().resizedByTheUser) {
        form->Window()->windowHandle()->resize(260, 150);
        ProcessEvents();
    }
    auto sizes = [&] {
        return std::vector<int>{form->Width(), form->Height(), form->ClientWidth(), form->ClientHeight()};
    };
    const std::vector<int> before = sizes();
    const QSize shown = form->Window()->size();
    GetParam().change(*form);
    ProcessEvents();
    EXPECT_EQ(sizes(), before);
    EXPECT_EQ(form->Window()->size(), shown);
    form->Close();
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, SizesAfterALookChange,
    testing::Values(LookChange{"ColourByClient", true, false, [](TForm& f) { f.SetColor(clWhite); }},
                    LookChange{"FontByClient", true, false, [](TForm& f) { f.SetFont(TFont{.Height = -20}); }},
                    LookChange{"ColourAfterTheUsersResize", false, true, [](TForm& f) { f.SetColor(clWhite); }},
                    LookChange{"FontAfterTheUsersResize", false, true,
                               [](TForm& f) { f.SetFont(TFont{.Height = -20}); }}),
    [](const testing::TestParamInfo<LookChange>& p) { return std::string(p.param.name); });

const definitions::MenuDef oneItemMenu{"Menu", {{"Item", "Plik"}}};

// The menu bar lies outside the client area: a window sized by its client
// area is as tall as that area, its frame and its menu bar.
TEST(Sizes, AClientSizedWindowIsTallerByItsMenuBar) {
    auto form = BuildForm(
        {.name = "menu", .left = 50, .top = 40, .clientSize = definitions::Size{200, 100}, .menu = oneItemMenu});
    ShowAndWait(*form);
    const QMargins frame = form->Window()->windowHandle()->frameMargins();
    const int bar = form->Window()->MenuBar()->height();
    ASSERT_GT(bar, 0);
    EXPECT_EQ(form->Width(), 200 + frame.left() + frame.right());
    EXPECT_EQ(form->Height(), 100 + frame.top() + frame.bottom() + bar);
    EXPECT_EQ(QSize(form->ClientWidth(), form->ClientHeight()), QSize(200, 100));
    EXPECT_EQ(form->Window()->size(), QSize(200, 100 + bar));
    form->Window()->hide();
}

// A window sized by its outer size keeps for its client area what the frame
// and the menu bar leave: an element as tall as that fits without scrolling,
// one pixel taller does not.
TEST(Sizes, TheClientAreaOfAnOuterSizedWindowLeavesOutTheMenuBar) {
    for (const int past : {0, 1}) {
        SCOPED_TRACE(past ? "one pixel taller" : "as tall");
        auto form = BuildForm({.name = "menu",
                               .left = 50,
                               .top = 40,
                               .outerSize = definitions::Size{300, 200},
                               .menu = oneItemMenu,
                               .elements = {Block("Block", QRect(0, 0, 10, 10))}});
        ShowAndWait(*form);
        const QMargins frame = form->Window()->windowHandle()->frameMargins();
        const int bar = form->Window()->MenuBar()->height();
        const int clientHeight = 200 - frame.top() - frame.bottom() - bar;
        EXPECT_EQ(form->ClientHeight(), clientHeight);
        EXPECT_EQ(form->Window()->Scroller()->geometry().top(), bar);
        Find<TLabel>(*form, "Block")->SetBounds(0, 0, 10, clientHeight + past);
        ProcessEvents();
        EXPECT_EQ(form->Window()->Scroller()->verticalScrollBar()->isVisible(), past == 1);
        EXPECT_EQ(form->Window()->Scroller()->viewport()->height(), clientHeight);
        form->Window()->hide();
    }
}

TEST(SingleFrame, FixedSizeAndNeverScrolls) {
    auto form = BuildForm(OneBlockWindow(bsSingle, QRect(0, 0, 500, 400)));
    ShowAndWait(*form);
    QWidget* window = form->Window();
    EXPECT_EQ(form->Window()->Scroller(), nullptr);  // nothing to scroll with
    QWidget* client = ClientOf(*form);
    EXPECT_EQ(client->size(), QSize(200, 100));
    EXPECT_EQ(form->ClientWidth(), 200);
    EXPECT_EQ(form->ClientHeight(), 100);
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_EQ(window->windowHandle()->minimumSize(), window->windowHandle()->maximumSize());
    const QSize before = window->size();
    window->resize(before + QSize(100, 100));
    ProcessEvents();
    EXPECT_EQ(window->size(), before);
    // What lies past the client area is cut off: the block fills the view.
    const QImage shown = client->grab().toImage();
    EXPECT_EQ(shown.pixelColor(199, 99), Painted(clBlue));
}

TEST(SizableFrame, CanBeResized) {
    auto form = BuildForm(OneBlockWindow(bsSizeable, QRect(0, 0, 10, 10)));
    ShowAndWait(*form);
    QWidget* window = form->Window();
    EXPECT_NE(window->minimumSize(), window->maximumSize());
    const QSize before = window->size();
    window->resize(before + QSize(100, 50));
    ProcessEvents();
    EXPECT_EQ(window->size(), before + QSize(100, 50));
    EXPECT_EQ(form->Window()->Scroller()->viewport()->size(), QSize(300, 150));
}

class IndexWindowFrame : public testing::Test {
protected:
    void SetUp() override { ShowAndWait(index); }
    Twendorix index{nullptr};
};

TEST_F(IndexWindowFrame, OuterSizeIncludesTheFrameTheWindowManagerDraws) {
    QWidget* window = index.Window();
    const QMargins frame = window->windowHandle()->frameMargins();
    EXPECT_EQ(frame, QMargins(2, 2, 2, 2));  // what the offscreen platform reports
    EXPECT_EQ(window->frameGeometry(), QRect(192, 3, 451, 560));
    EXPECT_EQ(window->size(), QSize(451 - frame.left() - frame.right(), 560 - frame.top() - frame.bottom()));
    // The menu bar takes the top of the window; the client area the rest.
    const int bar = window->findChild<QMenuBar*>()->height();
    EXPECT_GT(bar, 0);
    EXPECT_EQ(index.Window()->Scroller()->geometry(), QRect(0, bar, window->width(), window->height() - bar));
    EXPECT_EQ(index.BorderStyle(), bsSizeable);
}

TEST_F(IndexWindowFrame, CreamPanelPastTheTopLeftCornerScrollsDownOnly) {
    EXPECT_EQ(index.Panel1->Left(), -2);
    EXPECT_EQ(index.Panel1->Top(), -7);
    EXPECT_EQ(index.Panel1->Width(), 431);
    EXPECT_EQ(index.Panel1->Height(), 1600);
    EXPECT_EQ(index.Panel1->Color(), TColor::Rgb(255, 251, 240));
    const QImage shown = GrabClient(index);
    EXPECT_EQ(shown.pixelColor(0, 0), QColor(255, 251, 240));  // its bevel lies outside the client area
    EXPECT_EQ(shown.pixelColor(10, 10), QColor(255, 251, 240));
    EXPECT_EQ(shown.pixelColor(428, 100), Painted(clBtnShadow));
    EXPECT_EQ(shown.pixelColor(429, 100), Painted(clBtnFace));
    EXPECT_EQ(shown.pixelColor(100, 1592), Painted(clBtnShadow));

    QScrollArea* scroller = index.Window()->Scroller();
    EXPECT_FALSE(scroller->horizontalScrollBar()->isVisible());
    ASSERT_TRUE(scroller->verticalScrollBar()->isVisible());
    EXPECT_EQ(scroller->verticalScrollBar()->maximum() + scroller->viewport()->height(), 1593);
}

TEST_F(IndexWindowFrame, HeadingInBoldWindowTextOnThePanel) {
    TLabel& heading = *index.Label5;
    EXPECT_EQ(heading.Parent(), index.Panel1);
    EXPECT_EQ(heading.Left(), 75);
    EXPECT_EQ(heading.Top(), 24);
    EXPECT_EQ(heading.Font(), (TFont{.Name = "MS Sans Serif", .Height = -13, .Color = clWindowText, .Style = fsBold}));
    EXPECT_EQ(heading.Color(), clCream);
    const QRect box = RectInClient(heading, index);
    EXPECT_EQ(box.topLeft(), QPoint(73, 17));
    const QImage shown = GrabClient(index);
    const QRect ink = InkBounds(shown, box, QColor(255, 251, 240));
    ASSERT_FALSE(ink.isEmpty());
    int darkest = 255 * 3;
    for (int y = ink.top(); y <= ink.bottom(); ++y)
        for (int x = ink.left(); x <= ink.right(); ++x) {
            const QColor p = shown.pixelColor(x, y);
            darkest = std::min(darkest, p.red() + p.green() + p.blue());
            EXPECT_LE(std::abs(p.red() - p.green()) + std::abs(p.green() - p.blue()), 40)
                << "a coloured pixel at " << x << "," << y;  // window text, not the panel's maroon
        }
    EXPECT_TRUE(Near(QColor::fromRgb(darkest / 3, darkest / 3, darkest / 3), Painted(clWindowText), 40));
}

}  // namespace
