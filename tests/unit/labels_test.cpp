// Labels: layout (wrapping, auto-size, cut-off), what they paint, the font
// and colour they take from their parent, clicks, cursor and focus.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <QTest>
#include <optional>

#include "fonts.h"
#include "tests/unit/support.h"

using namespace testing_support;
using definitions::ElementDef;
using definitions::FormDef;
using definitions::Kind;

namespace {

const TFont plain{};  // "MS Sans Serif" -11, window text
const TFont panelFont{.Height = -13, .Color = clMaroon, .Style = fsBold};
constexpr QPoint panelAt{20, 20};
constexpr QPoint labelInPanel{30, 40};

int Advance(const TFont& font, const std::string& text) {
    return QFontMetrics(classlib_qt::ToQFont(font)).horizontalAdvance(QString::fromStdString(text));
}

struct LabelCase {
    const char* name;
    std::string caption;
    bool wordWrap = false;
    bool autoSize = true;
    std::string widthOf{};  // the width set: this text's advance in the label's font, plus widthDelta
    int widthDelta = 0;
    int height = 0;
    std::optional<TFont> font = plain;  // none: the panel's font
    std::optional<TColor> color{};      // none: the panel's colour
    std::vector<std::string> lines;
    int lineHeight = 13;
    bool cutRight = false;   // the text reaches the right edge of the box and is cut there
    bool cutBottom = false;  // a line is cut at the bottom edge of the box
    bool checkFill = false;  // the box's corners show the label's colour
};

void PrintTo(const LabelCase& c, std::ostream* os) { *os << c.name; }

class LabelRules : public testing::TestWithParam<LabelCase> {};

TEST_P(LabelRules, LayOutAndPaint) {
    const LabelCase& c = GetParam();
    const TFont shownFont = c.font.value_or(panelFont);
    const int setWidth = c.widthOf.empty() ? 0 : Advance(shownFont, c.widthOf) + c.widthDelta;
    const FormDef def{.name = "labels",
                      .clientSize = definitions::Size{500, 320},
                      .elements = {{.kind = Kind::Panel,
                                    .name = "Panel",
                                    .left = panelAt.x(),
                                    .top = panelAt.y(),
                                    .width = 460,
                                    .height = 280,
                                    .font = panelFont,
                                    .color = clCream,
                                    .elements = {{.name = "Label",
                                                  .left = labelInPanel.x(),
                                                  .top = labelInPanel.y(),
                                                  .width = setWidth,
                                                  .height = c.height,
                                                  .caption = c.caption,
                                                  .autoSize = c.autoSize,
                                                  .wordWrap = c.wordWrap,
                                                  .font = c.font,
                                                  .color = c.color}}}}};
    auto form = BuildForm(def);
    auto* label = Find<TLabel>(*form, "Label");
    ASSERT_NE(label, nullptr);

    EXPECT_EQ(label->Lines(), c.lines);
    EXPECT_EQ(label->Font(), shownFont);
    EXPECT_EQ(label->Left(), labelInPanel.x());
    EXPECT_EQ(label->Top(), labelInPanel.y());
    if (c.autoSize) {
        int widest = 0;
        for (const std::string& line : c.lines) widest = std::max(widest, Advance(shownFont, line));
        EXPECT_EQ(label->Width(), widest);
        EXPECT_EQ(label->Height(), c.lineHeight * static_cast<int>(c.lines.size()));
    } else {
        EXPECT_EQ(label->Width(), setWidth);
        EXPECT_EQ(label->Height(), c.height);
    }

    ShowAndWait(*form);
    const QImage shown = GrabClient(*form);
    const QRect box = RectInClient(*label, *form);
    EXPECT_EQ(box, QRect(panelAt + labelInPanel, QSize(label->Width(), label->Height())));
    const QColor fill = Painted(label->Color());
    const QColor parent = Painted(clCream);

    // The text starts at the top-left corner, one line per line height.
    const QRect ink = InkBounds(shown, box, fill);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_LE(ink.left() - box.left(), 2);
    EXPECT_LE(ink.top() - box.top(), 4);
    for (std::size_t i = 0; i < c.lines.size(); ++i) {
        const int top = box.top() + static_cast<int>(i) * c.lineHeight;
        if (top > box.bottom()) break;
        const QRect band(box.left(), top, box.width(), std::min(c.lineHeight, box.bottom() + 1 - top));
        EXPECT_FALSE(InkBounds(shown, band, fill).isEmpty()) << "line " << i;
    }
    // Text in the label's font colour: its strongest pixel is that colour.
    QColor strongest = fill;
    int strongestDistance = 0;
    for (int y = ink.top(); y <= ink.bottom(); ++y)
        for (int x = ink.left(); x <= ink.right(); ++x) {
            const QColor p = shown.pixelColor(x, y);
            const int d =
                std::abs(p.red() - fill.red()) + std::abs(p.green() - fill.green()) + std::abs(p.blue() - fill.blue());
            if (d > strongestDistance) strongestDistance = d, strongest = p;
        }
    EXPECT_TRUE(Near(strongest, Painted(shownFont.Color), 60)) << strongest.name().toStdString();

    // Nothing is drawn outside the box: not below it, not to its right.
    const QRect below(box.left(), box.bottom() + 1, box.width() + 20, 20);
    const QRect right(box.right() + 1, box.top(), 20, box.height());
    EXPECT_TRUE(InkBounds(shown, below, parent).isEmpty());
    EXPECT_TRUE(InkBounds(shown, right, parent).isEmpty());
    if (c.cutRight) {
        EXPECT_EQ(ink.right(), box.right());
    }
    if (c.cutBottom) {
        EXPECT_EQ(ink.bottom(), box.bottom());
    }
    if (c.checkFill) {
        EXPECT_EQ(shown.pixelColor(box.topRight()), fill);
        EXPECT_EQ(shown.pixelColor(box.bottomLeft()), fill);
        EXPECT_EQ(shown.pixelColor(box.bottomRight()), fill);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Labels, LabelRules,
    testing::Values(LabelCase{.name = "SingleLineAutoSize", .caption = "Hello world", .lines = {"Hello world"}},
                    LabelCase{.name = "SingleLineKeepsSpaces", .caption = "a   b", .lines = {"a   b"}},
                    // The line-breaking rules are text_layout_test's; these two prove that a
                    // label breaks by its font's own measures, to the pixel.
                    LabelCase{.name = "WrapsAtSpaceWhenLineFitsExactly",
                              .caption = "abc abc abc",
                              .wordWrap = true,
                              .widthOf = "abc abc",
                              .lines = {"abc abc", "abc"}},
                    LabelCase{.name = "WrapsEarlierOnePixelNarrower",
                              .caption = "abc abc abc",
                              .wordWrap = true,
                              .widthOf = "abc abc",
                              .widthDelta = -1,
                              .lines = {"abc", "abc", "abc"}},
                    LabelCase{.name = "LongWordAloneCutAtRightEdge",
                              .caption = "ab abcdefghijklmnopqrst ab",
                              .wordWrap = true,
                              .autoSize = false,
                              .widthOf = "ab ab",
                              .height = 50,
                              .lines = {"ab", "abcdefghijklmnopqrst", "ab"},
                              .cutRight = true},
                    LabelCase{.name = "FixedBoxCutsOffAtBottom",
                              .caption = "abc abc abc abc",
                              .wordWrap = true,
                              .autoSize = false,
                              .widthOf = "abc",
                              .height = 20,
                              .lines = {"abc", "abc", "abc", "abc"},
                              .cutBottom = true},
                    LabelCase{.name = "FixedBoxCutsSingleLineAtRight",
                              .caption = "Hello world",
                              .autoSize = false,
                              .widthOf = "Hello",
                              .height = 13,
                              .lines = {"Hello world"},
                              .cutRight = true},
                    LabelCase{.name = "OpaqueFillInOwnColour",
                              .caption = "abc",
                              .autoSize = false,
                              .widthOf = "abc abc",
                              .height = 30,
                              .color = clWhite,
                              .lines = {"abc"},
                              .checkFill = true},
                    LabelCase{.name = "ParentFontOfPanel",
                              .caption = "Heading",
                              .font = std::nullopt,
                              .lines = {"Heading"},
                              .lineHeight = 15},
                    LabelCase{.name = "ParentFontOfPanelWrapped",
                              .caption = "abc abc",
                              .wordWrap = true,
                              .widthOf = "abc",
                              .font = std::nullopt,
                              .lines = {"abc", "abc"},
                              .lineHeight = 15}),
    [](const testing::TestParamInfo<LabelCase>& p) { return std::string(p.param.name); });

// A label auto-sized once keeps its left and top and follows a new caption.
TEST(Label, AutoSizeFollowsCaptionFromSameCorner) {
    auto form =
        BuildForm({.name = "grow",
                   .clientSize = definitions::Size{300, 200},
                   .elements = {{.name = "Label", .left = 7, .top = 9, .width = 5, .height = 5, .caption = "a"}}});
    auto* label = Find<TLabel>(*form, "Label");
    label->SetCaption("a much longer caption");
    EXPECT_EQ(label->Left(), 7);
    EXPECT_EQ(label->Top(), 9);
    EXPECT_EQ(label->Width(), Advance(plain, "a much longer caption"));
    EXPECT_EQ(label->Height(), 13);
    EXPECT_EQ(RectInClient(*label, *form), QRect(7, 9, label->Width(), 13));
}

// Once auto-sized narrower than set, a wrapped label still wraps at the
// width that was set, also for a later caption or font.
TEST(Label, WrappedAutoSizeKeepsWrappingAtTheWidthSet) {
    const int setWidth = Advance(plain, "abc abc abc");
    auto form = BuildForm({.name = "wrap",
                           .clientSize = definitions::Size{300, 200},
                           .elements = {{.name = "Label",
                                         .left = 4,
                                         .top = 6,
                                         .width = setWidth,
                                         .height = 5,
                                         .caption = "ab ab",
                                         .wordWrap = true}}});
    auto* label = Find<TLabel>(*form, "Label");
    ASSERT_EQ(label->Width(), Advance(plain, "ab ab"));
    label->SetCaption("abc abc abc abc");
    EXPECT_EQ(label->Lines(), (std::vector<std::string>{"abc abc abc", "abc"}));
    EXPECT_EQ(label->Width(), setWidth);
    EXPECT_EQ(label->Height(), 26);
    label->SetFont(TFont{.Height = -13});
    EXPECT_EQ(label->Lines(), (std::vector<std::string>{"abc abc", "abc abc"}));
    EXPECT_EQ(label->Height(), 30);
    EXPECT_EQ(label->Left(), 4);
    EXPECT_EQ(label->Top(), 6);
}

// Letters are drawn at the advances the layout measured: no kerning pair
// pulls them together, so a text full of pairs ends where it was laid out.
TEST(Label, TextIsDrawnAtTheAdvancesItWasLaidOutWith) {
    auto form = BuildForm(
        {.name = "kerning",
         .clientSize = definitions::Size{400, 60},
         .color = clWhite,
         .elements = {{.name = "Pairs", .left = 10, .top = 10, .caption = "AVAVAVAVAVAVAVAV Teresa Wernał"}}});
    ShowAndWait(*form);
    auto* pairs = Find<TLabel>(*form, "Pairs");
    // The last letter, "ł", has its ink right up to its advance.
    const QImage text = GrabControl(*pairs);
    const QRect ink = InkBounds(text, text.rect(), Painted(clWhite));
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_GE(ink.right(), pairs->Width() - 3) << "the ink ends at " << ink.right() << " of " << pairs->Width();
    form->Window()->hide();
}

class LabelInput : public testing::Test {
protected:
    void SetUp() override {
        form = BuildForm({.name = "input",
                          .clientSize = definitions::Size{300, 200},
                          .elements = {{.name = "Link",
                                        .left = 20,
                                        .top = 20,
                                        .caption = "Click here",
                                        .cursor = crHandPoint,
                                        .onClick = "LinkClick"},
                                       {.name = "Plain", .left = 20, .top = 60, .caption = "Plain text"}}},
                         {{"LinkClick", [this](TObject* sender) {
                               ++clicks;
                               lastSender = sender;
                           }}});
        link = Find<TLabel>(*form, "Link");
        plainLabel = Find<TLabel>(*form, "Plain");
        ShowAndWait(*form);
    }

    std::unique_ptr<TForm> form;
    TLabel* link = nullptr;
    TLabel* plainLabel = nullptr;
    int clicks = 0;
    TObject* lastSender = nullptr;
};

struct ClickCase {
    const char* name;
    Qt::MouseButton button;
    bool pressInside, releaseInside;
    int clicks;
};

void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.name; }

class LabelClicks : public LabelInput, public testing::WithParamInterface<ClickCase> {};

TEST_P(LabelClicks, OnlyLeftPressAndReleaseOverTheLabelClick) {
    const ClickCase& c = GetParam();
    const QPoint inside(link->Width() / 2, link->Height() / 2);
    const QPoint outside(link->Width() + 30, link->Height() / 2);
    MousePress(link, c.button, c.pressInside ? inside : outside);
    MouseRelease(link, c.button, c.releaseInside ? inside : outside);
    ProcessEvents();
    EXPECT_EQ(clicks, c.clicks);
    if (c.clicks) {
        EXPECT_EQ(lastSender, link);
    }
    // A label never takes the keyboard focus, not even when clicked.
    EXPECT_NE(QApplication::focusWidget(), ViewOf(link));
}

INSTANTIATE_TEST_SUITE_P(Labels, LabelClicks,
                         testing::Values(ClickCase{"LeftInsideInside", Qt::LeftButton, true, true, 1},
                                         ClickCase{"LeftReleasedOutside", Qt::LeftButton, true, false, 0},
                                         ClickCase{"LeftPressedOutside", Qt::LeftButton, false, true, 0},
                                         ClickCase{"Right", Qt::RightButton, true, true, 0},
                                         ClickCase{"Middle", Qt::MiddleButton, true, true, 0}),
                         [](const testing::TestParamInfo<ClickCase>& p) { return std::string(p.param.name); });

// A press on a label that leaves its container before the release (and
// comes back) is forgotten with it: the release alone clicks nothing.
TEST_F(LabelInput, APressIsForgottenWhenItsLabelLeaves) {
    const QPoint inside(2, 2);
    MousePress(link, Qt::LeftButton, inside);
    TWinControl* container = link->Parent();
    link->SetParent(nullptr);
    link->SetParent(container);
    MouseRelease(link, Qt::LeftButton, inside);
    ProcessEvents();
    EXPECT_EQ(clicks, 0);
}

// A label that comes after a panel in the list lies above it: a click where
// they overlap is the label's, on either side of the panel's edge.
TEST(LabelOverPanel, TakesTheClickWhereItCoversThePanel) {
    int labelClicks = 0, panelLabelClicks = 0;
    auto form = BuildForm(
        {.name = "overlap",
         .clientSize = definitions::Size{300, 200},
         .elements = {{.kind = definitions::Kind::Panel,
                       .name = "Panel",
                       .left = 50,
                       .top = 50,
                       .width = 150,
                       .height = 100,
                       .elements = {{.name = "Under",
                                     .width = 150,
                                     .height = 100,
                                     .caption = "under",
                                     .autoSize = false,
                                     .onClick = "UnderClick"}}},
                      {.name = "Over",
                       .left = 30,
                       .top = 60,
                       .width = 60,
                       .height = 20,
                       .caption = "over",
                       .autoSize = false,
                       .onClick = "OverClick"}}},
        {{"OverClick", [&](TObject*) { ++labelClicks; }}, {"UnderClick", [&](TObject*) { ++panelLabelClicks; }}});
    ShowAndWait(*form);
    auto* over = Find<TLabel>(*form, "Over");
    MouseClick(over, Qt::LeftButton, QPoint(5, 5));    // beside the panel
    MouseClick(over, Qt::LeftButton, QPoint(40, 10));  // over the panel
    MouseClick(Find<TLabel>(*form, "Under"), Qt::LeftButton, QPoint(100, 50));
    ProcessEvents();
    EXPECT_EQ(labelClicks, 2);
    EXPECT_EQ(panelLabelClicks, 1);
    form->Window()->hide();
}

// Of two labels that overlap in one container the later lies on top: where
// they overlap, the click is its own, and so is what a reader finds there.
TEST(OverlappingLabels, TheLaterIsOnTopForClicksAndReaders) {
    std::vector<std::string> clicked;
    auto block = [](std::string_view name, int left, int top) {
        return ElementDef{.name = name,
                          .left = left,
                          .top = top,
                          .width = 60,
                          .height = 20,
                          .caption = name,
                          .autoSize = false,
                          .onClick = name};
    };
    auto form = BuildForm({.name = "overlap",
                           .clientSize = definitions::Size{200, 100},
                           .elements = {block("Earlier", 20, 20), block("Later", 50, 30)}},
                          {{"Earlier", [&](TObject*) { clicked.push_back("Earlier"); }},
                           {"Later", [&](TObject*) { clicked.push_back("Later"); }}});
    ShowAndWait(*form);
    auto* earlier = Find<TLabel>(*form, "Earlier");
    auto* later = Find<TLabel>(*form, "Later");
    MouseClick(earlier, Qt::LeftButton, QPoint(40, 15));  // where both are
    MouseClick(earlier, Qt::LeftButton, QPoint(5, 5));    // where only the earlier is
    ProcessEvents();
    EXPECT_EQ(clicked, (std::vector<std::string>{"Later", "Earlier"}));

    QAccessibleInterface* client = QAccessible::queryAccessibleInterface(ClientOf(*form));
    ASSERT_NE(client, nullptr);
    const QPoint both = ClientOf(*form)->mapToGlobal(QPoint(60, 35));
    const QPoint earlierOnly = ClientOf(*form)->mapToGlobal(QPoint(25, 25));
    EXPECT_EQ(client->childAt(both.x(), both.y()), classlib_qt::accessibility::InterfaceOf(*later));
    EXPECT_EQ(client->childAt(earlierOnly.x(), earlierOnly.y()), classlib_qt::accessibility::InterfaceOf(*earlier));
    form->Window()->hide();
}

// Measures are kept per font: a bold text is as wide as the bold face makes
// it, also where the same text was measured in the regular face before, and
// another size measures anew.
TEST(Label, EachFontMeasuresItsOwnText) {
    struct Measured {
        const char* name;
        TFont font;
    };
    const Measured measured[] = {{"Regular", plain},
                                 {"Bold", TFont{.Style = fsBold}},
                                 {"Larger", TFont{.Height = -13}},
                                 {"LargerBold", TFont{.Height = -13, .Style = fsBold}}};
    const std::string text = "Wojciech Molterna";
    FormDef def{.name = "fonts", .clientSize = definitions::Size{300, 100}};
    for (const Measured& m : measured)
        def.elements.push_back(
            {.name = m.name, .top = 20 * static_cast<int>(def.elements.size()), .caption = text, .font = m.font});
    auto form = BuildForm(def);
    std::vector<int> widths, expected;
    for (const Measured& m : measured) {
        widths.push_back(Find<TLabel>(*form, m.name)->Width());
        expected.push_back(Advance(m.font, text));
    }
    EXPECT_EQ(widths, expected);
    EXPECT_LT(expected[0], expected[1]);  // bold is wider
    EXPECT_LT(expected[0], expected[2]);
}

TEST_F(LabelInput, RepeatedClicksEachRunOnClick) {
    for (int i = 0; i < 3; ++i) MouseClick(link, Qt::LeftButton, QPoint(2, 2));
    ProcessEvents();
    EXPECT_EQ(clicks, 3);
}

TEST_F(LabelInput, CursorIsPointingHandOnlyWhereAsked) {
    EXPECT_EQ(CursorOver(*link), Qt::PointingHandCursor);
    EXPECT_EQ(CursorOver(*plainLabel), Qt::ArrowCursor);
    plainLabel->SetCursor(crHandPoint);
    EXPECT_EQ(ViewOf(plainLabel)->cursor().shape(), Qt::PointingHandCursor);  // without moving the mouse
    EXPECT_EQ(CursorOver(*plainLabel), Qt::PointingHandCursor);
    link->SetCursor(crDefault);
    EXPECT_EQ(CursorOver(*link), Qt::ArrowCursor);
    // Between the labels the pointer is the arrow.
    EXPECT_EQ(CursorOver(*link, QPoint(0, 25)), Qt::ArrowCursor);
}

TEST_F(LabelInput, LabelsTakeNoFocus) {
    EXPECT_EQ(ViewOf(link)->focusPolicy(), Qt::NoFocus);
    form->Window()->activateWindow();
    for (int i = 0; i < 4; ++i) QTest::keyClick(form->Window()->windowHandle(), Qt::Key_Tab);
    ProcessEvents();
    EXPECT_FALSE(ViewOf(link)->hasFocus());
}

// Text is drawn from the faces compiled into the program, whatever fonts the
// machine has: a label shows what its face draws, and the system's Liberation
// Sans of the same name (Debian's fonts-liberation) would draw differently.
struct FaceCase {
    const char* name;
    TFontStyles style;
    std::span<const std::uint8_t> (*embedded)();
    const char* systemFile;
};

void PrintTo(const FaceCase& c, std::ostream* os) { *os << c.name; }

class LabelFaces : public testing::TestWithParam<FaceCase> {};

// The text as the face draws it at the label's baseline, on the label's colour.
QImage DrawnBy(const QRawFont& face, const QString& text, QSize size, int ascent, QColor ink, QColor paper) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(paper);
    QGlyphRun run;
    run.setRawFont(face);
    const QList<quint32> glyphs = face.glyphIndexesForString(text);
    QList<QPointF> positions;
    qreal x = 0;
    for (const QPointF& advance : face.advancesForGlyphIndexes(glyphs)) {
        positions.append(QPointF(x, 0));
        x += advance.x();
    }
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    QPainter painter(&image);
    painter.setPen(ink);
    painter.drawGlyphRun(QPointF(0, ascent), run);
    return image;
}

TEST_P(LabelFaces, TextIsDrawnFromTheEmbeddedFace) {
    const FaceCase& c = GetParam();
    const QString text = QStringLiteral("Złoty medal, Amsterdam 1928: ŁÓDŹ żółć");
    const TFont font{.Height = -16, .Color = clBlack, .Style = c.style};
    auto form = BuildForm(
        {.name = "faces",
         .clientSize = definitions::Size{420, 40},
         .elements = {
             {.name = "Label", .left = 0, .top = 0, .caption = text.toStdString(), .font = font, .color = clWhite}}});
    auto* label = Find<TLabel>(*form, "Label");
    ASSERT_NE(label, nullptr);
    ShowAndWait(*form);
    const QImage shown = GrabControl(*label);
    const int ascent = window_system::MeasureOf(font)->Ascent();

    const auto bytes = c.embedded();
    const QRawFont embedded(
        QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())), 16,
        QFont::PreferNoHinting);
    ASSERT_TRUE(embedded.isValid());
    EXPECT_EQ(shown, DrawnBy(embedded, text, shown.size(), ascent, Qt::black, Qt::white));

    if (!QFile::exists(QString::fromLatin1(c.systemFile)))
        GTEST_SKIP() << c.systemFile << " is not installed: that the system's face is not used is not shown";
    const QRawFont system(QString::fromLatin1(c.systemFile), 16, QFont::PreferNoHinting);
    EXPECT_NE(DrawnBy(system, text, shown.size(), ascent, Qt::black, Qt::white), shown)
        << "the system's face draws this text as the embedded one does";
}

INSTANTIATE_TEST_SUITE_P(Faces, LabelFaces,
                         testing::Values(FaceCase{"Regular",
                                                  {},
                                                  fonts::LiberationSans_Regular,
                                                  "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf"},
                                         FaceCase{"Bold", fsBold, fonts::LiberationSans_Bold,
                                                  "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf"}),
                         [](const testing::TestParamInfo<FaceCase>& face) { return std::string(face.param.name); });

}  // namespace
