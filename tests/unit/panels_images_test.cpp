// Panels (colour, bevel, children relative to and cut at the panel), pictures
// (unscaled, cut at the box, the rest of the box left to the parent) and the
// JPEG decoder, with the bad-data paths of both.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPalette>
#include <QtGlobal>
#include <sstream>

#include "tests/unit/support.h"

using namespace testing_support;
using definitions::ElementDef;
using definitions::FormDef;
using definitions::Kind;

namespace {

// An opaque flat box: a label with no text in a fixed box.
ElementDef Block(std::string_view name, int left, int top, int width, int height, TColor color) {
    return {
        .name = name, .left = left, .top = top, .width = width, .height = height, .autoSize = false, .color = color};
}

// A 200x150 window with a cream 100x60 panel at 20,20 holding CHILDREN.
auto CreamPanelForm(std::vector<ElementDef> children = {}) {
    return BuildForm({.name = "panels",
                      .clientSize = definitions::Size{200, 150},
                      .elements = {{.kind = Kind::Panel,
                                    .name = "Panel",
                                    .left = 20,
                                    .top = 20,
                                    .width = 100,
                                    .height = 60,
                                    .color = clCream,
                                    .elements = std::move(children)}}});
}

TEST(Panel, ColourAndRaisedBevel) {
    auto form = CreamPanelForm();
    ShowAndWait(*form);
    const QImage shown = GrabClient(*form);
    const QColor light = Painted(clBtnHighlight), dark = Painted(clBtnShadow), face = Painted(clBtnFace);
    // The palette's darkest role would also make a dark edge, but not the one asked for.
    ASSERT_NE(dark.rgb(), QGuiApplication::palette().color(QPalette::Active, QPalette::Shadow).rgb());
    ASSERT_NE(light, dark);
    const int l = 20, t = 20, r = 119, b = 79;
    for (int x = l; x < r; ++x) EXPECT_EQ(shown.pixelColor(x, t), light) << "top, x " << x;
    for (int y = t; y < b; ++y) EXPECT_EQ(shown.pixelColor(l, y), light) << "left, y " << y;
    for (int y = t; y <= b; ++y) EXPECT_EQ(shown.pixelColor(r, y), dark) << "right, y " << y;
    for (int x = l; x <= r; ++x) EXPECT_EQ(shown.pixelColor(x, b), dark) << "bottom, x " << x;
    EXPECT_TRUE(InkBounds(shown, QRect(l + 1, t + 1, r - l - 1, b - t - 1), Painted(clCream)).isEmpty());
    for (QPoint outside : {QPoint(l - 1, t - 1), QPoint(r + 1, b + 1), QPoint(r + 1, t), QPoint(l, b + 1)})
        EXPECT_EQ(shown.pixelColor(outside), face);
}

TEST(Panel, ChildrenAreRelativeToThePanelAndCutAtIt) {
    auto form =
        CreamPanelForm({Block("OverLeft", -5, 10, 30, 20, clBlue), Block("OverBottomRight", 80, 50, 50, 30, clGreen)});
    ShowAndWait(*form);
    const QImage shown = GrabClient(*form);
    const QColor face = Painted(clBtnFace);
    // Relative to the panel's corner, covering its bevel.
    EXPECT_EQ(RectInClient(*Find<TLabel>(*form, "OverLeft"), *form).topLeft(), QPoint(15, 30));
    EXPECT_EQ(shown.pixelColor(20, 30), Painted(clBlue));
    EXPECT_EQ(shown.pixelColor(44, 49), Painted(clBlue));
    EXPECT_EQ(shown.pixelColor(45, 40), Painted(clCream));
    EXPECT_EQ(shown.pixelColor(19, 35), face);  // the part left of the panel is cut
    // Cut at the panel's right and bottom edges.
    EXPECT_EQ(shown.pixelColor(100, 70), Painted(clGreen));
    EXPECT_EQ(shown.pixelColor(119, 79), Painted(clGreen));
    EXPECT_EQ(shown.pixelColor(120, 75), face);
    EXPECT_EQ(shown.pixelColor(110, 80), face);
}

// A control owned by something that goes after its container is left
// without a parent, rather than pointing at the freed container.
TEST(Panel, ControlsThatOutliveTheirContainerAreLeftWithoutIt) {
    auto owner = std::make_unique<TComponent>(nullptr);
    auto* label = new TLabel(owner.get());
    auto form = BuildForm({.name = "container",
                           .clientSize = definitions::Size{100, 100},
                           .elements = {{.kind = Kind::Panel, .name = "Panel", .width = 50, .height = 50}}});
    label->SetParent(Find<TPanel>(*form, "Panel"));
    ShowAndWait(*form);
    form.reset();
    EXPECT_EQ(label->Parent(), nullptr);
    label->SetCaption("still usable");
    owner.reset();  // destroys the label
}

// A 32x32 picture of four flat 16x16 blocks (the JPEG's own block size, so
// the colours stay flat away from the block edges).
const Rgb topLeft{220, 30, 30}, topRight{30, 160, 30}, bottomLeft{30, 30, 200}, bottomRight{230, 220, 40};
Rgb Quadrant(int x, int y) {
    if (y < 16) return x < 16 ? topLeft : topRight;
    return x < 16 ? bottomLeft : bottomRight;
}
QColor ToColor(Rgb c) { return QColor(c.r, c.g, c.b); }

const std::vector<std::uint8_t>& QuadrantJpeg() {
    static const std::vector<std::uint8_t> jpeg = EncodeJpeg(32, 32, Quadrant);
    return jpeg;
}

FormDef PictureWindow(int boxWidth, int boxHeight, std::span<const std::uint8_t> jpeg) {
    return {.name = "pictures",
            .clientSize = definitions::Size{200, 150},
            .color = clCream,
            .elements = {{.kind = Kind::Image,
                          .name = "Photo",
                          .left = 10,
                          .top = 20,
                          .width = boxWidth,
                          .height = boxHeight,
                          .picture = jpeg}}};
}

struct BoxCase {
    const char* name;
    int width, height;
};

void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.name; }

class PictureBox : public testing::TestWithParam<BoxCase> {};

TEST_P(PictureBox, UnscaledFromTheCornerAndCutAtTheBox) {
    const BoxCase& c = GetParam();
    auto form = BuildForm(PictureWindow(c.width, c.height, QuadrantJpeg()));
    ShowAndWait(*form);
    const QImage shown = GrabClient(*form);
    const QPoint corner(10, 20);
    const QColor parent = Painted(clCream);
    const int visibleWidth = std::min(c.width, 32), visibleHeight = std::min(c.height, 32);
    // Inside the visible part: the picture at its own size (block colours
    // where they are at picture scale, near the corners of the visible part).
    for (int y = 0; y < visibleHeight; ++y)
        for (int x = 0; x < visibleWidth; ++x) {
            const bool nearBlockEdge = std::abs(x - 15) <= 2 || std::abs(y - 15) <= 2;
            if (nearBlockEdge) continue;
            EXPECT_TRUE(Near(shown.pixelColor(corner + QPoint(x, y)), ToColor(Quadrant(x, y)), 16))
                << "picture pixel " << x << "," << y;
        }
    // Everything else, in the box and around it, shows the parent exactly.
    const QRect around(corner - QPoint(5, 5), QSize(std::max(c.width, 32) + 10, std::max(c.height, 32) + 10));
    const QRect picture(corner, QSize(visibleWidth, visibleHeight));
    for (int y = around.top(); y <= around.bottom(); ++y)
        for (int x = around.left(); x <= around.right(); ++x)
            if (!picture.contains(x, y)) {
                ASSERT_EQ(shown.pixelColor(x, y), parent) << "at " << x << "," << y;
            }
}

INSTANTIATE_TEST_SUITE_P(Images, PictureBox,
                         testing::Values(BoxCase{"BoxLargerThanPicture", 50, 45},
                                         BoxCase{"BoxSmallerThanPicture", 20, 12},
                                         BoxCase{"BoxNarrowerButTaller", 9, 40}, BoxCase{"BoxOfPictureSize", 32, 32}),
                         [](const testing::TestParamInfo<BoxCase>& p) { return std::string(p.param.name); });

// ---- bad picture data ----

std::vector<std::uint8_t> NoisyJpeg() {
    return EncodeJpeg(64, 64, [](int x, int y) {
        return Rgb{static_cast<std::uint8_t>(x * 37 + y * 11), static_cast<std::uint8_t>(x * y),
                   static_cast<std::uint8_t>(x ^ y)};
    });
}

std::vector<std::uint8_t> WithSofHeightZero() {
    std::vector<std::uint8_t> jpeg = QuadrantJpeg();
    for (std::size_t i = 0; i + 8 < jpeg.size(); ++i)
        if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC0) {
            jpeg[i + 5] = 0;  // FF C0, length (2), precision, height (2)
            jpeg[i + 6] = 0;
            break;
        }
    return jpeg;
}

std::vector<std::uint8_t> WithMarkerInScan() {
    std::vector<std::uint8_t> jpeg = NoisyJpeg();
    for (std::size_t i = jpeg.size() / 2; i < jpeg.size() / 2 + 64; i += 2) {
        jpeg[i] = 0xFF;
        jpeg[i + 1] = 0xD5;  // restart markers the stream never declared
    }
    return jpeg;
}

struct BadCase {
    const char* name;
    std::function<std::vector<std::uint8_t>()> bytes;
};

const std::vector<BadCase>& BadCases() {
    static const std::vector<BadCase> cases = {
        {"NotAJpeg",
         [] {
             const std::string s = "GIF89a, not a picture of ours";
             return std::vector<std::uint8_t>(s.begin(), s.end());
         }},
        {"TruncatedInScan",
         [] {
             auto j = NoisyJpeg();
             j.resize(j.size() * 6 / 10);
             return j;
         }},
        {"TruncatedInHeader",
         [] {
             auto j = QuadrantJpeg();
             j.resize(20);
             return j;
         }},
        {"CorruptHeader", WithSofHeightZero},
        {"CorruptScan", WithMarkerInScan},
        // One pixel past the limit, across and down.
        {"TooLarge", [] { return EncodeJpeg(TJPEGImage::MaxSide + 1, 8, [](int, int) {
                              return Rgb{1, 2, 3};
                          }); }},
        {"TooTall", [] { return EncodeJpeg(8, TJPEGImage::MaxSide + 1, [](int, int) {
                             return Rgb{1, 2, 3};
                         }); }},
    };
    return cases;
}

void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }

class BadPicture : public testing::TestWithParam<BadCase> {};

TEST_P(BadPicture, DecoderFailsWithAReasonAndPrintsNothing) {
    const std::vector<std::uint8_t> bytes = GetParam().bytes();
    TJPEGImage jpeg(bytes);
    testing::internal::CaptureStderr();
    const bool decoded = jpeg.Decode();
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(decoded);
    EXPECT_FALSE(jpeg.Decoded());
    EXPECT_FALSE(jpeg.Error().empty());
    EXPECT_EQ(jpeg.Error().find('\n'), std::string::npos);
    EXPECT_TRUE(jpeg.Pixels().empty());
    EXPECT_EQ(printed, "");
    EXPECT_FALSE(jpeg.Decode());  // and stays failed
}

TEST_P(BadPicture, WindowShowsNothingAndReportsOneLine) {
    const std::vector<std::uint8_t> bytes = GetParam().bytes();
    auto form = BuildForm(PictureWindow(50, 45, bytes));
    // Only the program's own output counts: Qt's platform notes are dropped.
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    testing::internal::CaptureStderr();
    ShowAndWait(*form);
    QImage shown = GrabClient(*form);
    ViewOf(Find<TImage>(*form, "Photo"))->repaint();
    shown = GrabClient(*form);
    const std::string printed = testing::internal::GetCapturedStderr();
    qInstallMessageHandler(previous);

    ASSERT_FALSE(printed.empty());
    EXPECT_EQ(printed.back(), '\n');
    EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1) << printed;
    EXPECT_NE(printed.find("pictures"), std::string::npos) << printed;
    EXPECT_NE(printed.find("Photo"), std::string::npos) << printed;
    EXPECT_TRUE(InkBounds(shown, QRect(5, 15, 60, 55), Painted(clCream)).isEmpty());
    EXPECT_TRUE(form->Window()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Images, BadPicture, testing::ValuesIn(BadCases()),
                         [](const testing::TestParamInfo<BadCase>& p) { return std::string(p.param.name); });

TEST(Picture, NoDataIsNoPictureAndNoReport) {
    TJPEGImage none;
    EXPECT_TRUE(none.Empty());
    EXPECT_FALSE(none.Decode());
    EXPECT_FALSE(none.Error().empty());

    auto form = BuildForm(PictureWindow(50, 45, {}));
    testing::internal::CaptureStderr();
    QImage shown = GrabClient(*form);
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_EQ(printed.find("Photo"), std::string::npos) << printed;
    EXPECT_TRUE(InkBounds(shown, QRect(5, 15, 60, 55), Painted(clCream)).isEmpty());
}

// ---- decoding ----

struct DecodeCase {
    const char* name;
    int width, height;
    bool greyscale;
};

void PrintTo(const DecodeCase& c, std::ostream* os) { *os << c.name; }

class Decoding : public testing::TestWithParam<DecodeCase> {};

TEST_P(Decoding, GivesFullSizeRgbRowsTopToBottom) {
    const DecodeCase& c = GetParam();
    // Left half dark, right half light; top band a different colour, so
    // that rows and columns cannot be swapped or flipped unnoticed.
    auto colour = [&c](int x, int y) -> Rgb {
        if (y < 16) return {200, 40, 40};
        return x < c.width / 2 ? Rgb{40, 40, 40} : Rgb{220, 220, 220};
    };
    const std::vector<std::uint8_t> bytes = EncodeJpeg(c.width, c.height, colour, 95, c.greyscale);
    TJPEGImage jpeg(bytes);
    ASSERT_TRUE(jpeg.Decode()) << jpeg.Error();
    EXPECT_TRUE(jpeg.Decoded());
    EXPECT_EQ(jpeg.Width(), c.width);
    EXPECT_EQ(jpeg.Height(), c.height);
    ASSERT_EQ(jpeg.Pixels().size(), static_cast<std::size_t>(c.width) * static_cast<std::size_t>(c.height) * 3);
    auto at = [&](int x, int y) {
        const std::size_t i =
            (static_cast<std::size_t>(y) * static_cast<std::size_t>(c.width) + static_cast<std::size_t>(x)) * 3;
        return QColor(jpeg.Pixels()[i], jpeg.Pixels()[i + 1], jpeg.Pixels()[i + 2]);
    };
    auto expected = [&](int x, int y) {
        Rgb e = colour(x, y);
        return c.greyscale ? QColor(e.r, e.r, e.r) : QColor(e.r, e.g, e.b);
    };
    for (QPoint p : {QPoint(2, 4), QPoint(c.width - 3, 4), QPoint(2, c.height - 3), QPoint(c.width - 3, c.height - 3)})
        EXPECT_TRUE(Near(at(p.x(), p.y()), expected(p.x(), p.y()), 16))
            << "at " << p.x() << "," << p.y() << ": " << at(p.x(), p.y()).name().toStdString();
    EXPECT_TRUE(jpeg.Decode());  // decoded once, kept
}

INSTANTIATE_TEST_SUITE_P(Images, Decoding,
                         testing::Values(DecodeCase{"Colour", 64, 48, false}, DecodeCase{"OddSize", 37, 29, false},
                                         DecodeCase{"Greyscale", 40, 32, true}),
                         [](const testing::TestParamInfo<DecodeCase>& p) { return std::string(p.param.name); });

}  // namespace
