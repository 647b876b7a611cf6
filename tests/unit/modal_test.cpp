// Modal display: the same window instance each time, kept where the user
// left it, every other window blocked while it is up, Esc ignored, closing
// hides without destroying, and the result.
#include <gtest/gtest.h>

#include <QApplication>
#include <QBackingStore>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <vector>

#include "index/wendorixu.h"
#include "tests/unit/support.h"

using namespace testing_support;

namespace {

// A fixed window with a close box, as a detail window is.
definitions::FormDef Dialog(std::vector<definitions::ElementDef> elements = {}) {
    return {.name = "dialog",
            .left = 300,
            .top = 200,
            .clientSize = definitions::Size{200, 100},
            .borderStyle = bsSingle,
            .borderIcons = biSystemMenu,
            .elements = std::move(elements)};
}

class Modal : public testing::Test {
protected:
    void SetUp() override {
        dialog = BuildForm(
            Dialog({{.name = "Text", .left = 10, .top = 10, .caption = "Inside the dialog", .onClick = "TextClick"}}),
            {{"TextClick", [this](TObject*) { ++dialogClicks; }}});
    }

    std::unique_ptr<TForm> dialog;
    int dialogClicks = 0;
};

// A window is made at its first show, with its elements already laid out.
TEST_F(Modal, TheWindowIsMadeAtItsFirstShow) {
    EXPECT_FALSE(dialog->HandleAllocated());
    EXPECT_GT(Find<TLabel>(*dialog, "Text")->Width(), 0);
    ShowModalAndThen(*dialog, [] {});
    EXPECT_TRUE(dialog->HandleAllocated());
}

TEST_F(Modal, ShowsTheSameInstanceAndClosingOnlyHidesIt) {
    QPointer<QWidget> window = dialog->Window();
    QWindow* native = nullptr;
    QWidget* modalFirst = nullptr;
    QWidget* modalSecond = nullptr;
    bool visibleWhileUp = false;

    EXPECT_EQ(ShowModalAndThen(*dialog,
                               [&] {
                                   modalFirst = QApplication::activeModalWidget();
                                   visibleWhileUp = dialog->Visible();
                                   native = window->windowHandle();
                               }),
              mrCancel);
    EXPECT_TRUE(visibleWhileUp);
    EXPECT_EQ(modalFirst, window.data());
    EXPECT_FALSE(dialog->Visible());
    ASSERT_FALSE(window.isNull());  // hidden, not destroyed
    ASSERT_NE(native, nullptr);
    EXPECT_EQ(window->windowHandle(), native);
    EXPECT_NE(native->handle(), nullptr);  // nor is its native window
    ASSERT_NE(Find<TLabel>(*dialog, "Text"), nullptr);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    EXPECT_EQ(ShowModalAndThen(*dialog, [&] { modalSecond = QApplication::activeModalWidget(); }), mrCancel);
    EXPECT_EQ(modalSecond, window.data());
    EXPECT_FALSE(window.isNull());
}

TEST_F(Modal, ShownWhereItStandsAndAgainWhereTheUserLeftIt) {
    QPoint first, moved, second;
    ShowModalAndThen(*dialog, [&] {
        first = dialog->Window()->frameGeometry().topLeft();
        dialog->Window()->windowHandle()->setFramePosition(QPoint(333, 222));  // the user drags it
        ProcessEvents();
        moved = dialog->Window()->frameGeometry().topLeft();
    });
    ShowModalAndThen(*dialog, [&] { second = dialog->Window()->frameGeometry().topLeft(); });
    EXPECT_EQ(first, QPoint(300, 200));
    EXPECT_EQ(moved, QPoint(333, 222));
    EXPECT_EQ(second, QPoint(333, 222));
}

TEST_F(Modal, EveryOtherWindowIsBlockedWhileItIsUp) {
    Twendorix index(nullptr);
    int indexClicks = 0;
    index.Label5->OnClick = [&indexClicks](TObject*) { ++indexClicks; };
    ShowAndWait(index);
    TLabel* heading = index.Label5;
    MouseClick(heading, Qt::LeftButton, QPoint(3, 3));
    ASSERT_EQ(indexClicks, 1);  // the click reaches the label while nothing is modal

    QWidget* modal = nullptr;
    QWindow* modalWindow = nullptr;
    bool indexVisibleAfterKoniec = false;
    ShowModalAndThen(*dialog, [&] {
        modal = QApplication::activeModalWidget();
        modalWindow = QGuiApplication::modalWindow();
        MouseClick(heading, Qt::LeftButton, QPoint(3, 3));
        QMenuBar* bar = index.Window()->MenuBar();
        MouseClick(bar, Qt::LeftButton, bar->actionGeometry(bar->actions().at(1)).center());
        ProcessEvents();
        indexVisibleAfterKoniec = index.Visible();
        MouseClick(Find<TLabel>(*dialog, "Text"), Qt::LeftButton, QPoint(3, 3));
        ProcessEvents();
    });
    EXPECT_EQ(modal, dialog->Window());
    EXPECT_EQ(modalWindow, dialog->Window()->windowHandle());
    EXPECT_EQ(indexClicks, 1);
    EXPECT_TRUE(indexVisibleAfterKoniec);
    EXPECT_EQ(dialogClicks, 1);  // the modal window itself takes input

    MouseClick(heading, Qt::LeftButton, QPoint(3, 3));
    ProcessEvents();
    EXPECT_EQ(indexClicks, 2);  // and the block ends with it
}

// The other windows are disabled while a window is modal, and enabled
// again after; the index and its menu bar look exactly as before (the
// window system's disabled look is not this program's).
TEST_F(Modal, OtherWindowsAreDisabledWithoutChangingTheirLook) {
    Twendorix index(nullptr);
    ShowAndWait(index);
    QWidget* window = index.Window();
    QMenuBar* bar = index.Window()->MenuBar();
    ASSERT_NE(bar, nullptr);
    const QImage before = window->grab().toImage();

    bool windowEnabled = true, barEnabled = true, dialogEnabled = false;
    std::vector<bool> itemsEnabled;
    QImage blocked;
    ShowModalAndThen(*dialog, [&] {
        windowEnabled = window->isEnabled();
        barEnabled = bar->isEnabled();
        dialogEnabled = dialog->Window()->isEnabled();
        for (QAction* action : bar->actions()) itemsEnabled.push_back(action->isEnabled());
        blocked = window->grab().toImage();
    });
    EXPECT_FALSE(windowEnabled);
    EXPECT_FALSE(barEnabled);
    EXPECT_EQ(itemsEnabled, std::vector<bool>(2, false));
    EXPECT_TRUE(dialogEnabled);
    EXPECT_TRUE(blocked == before) << "the blocked index is drawn differently";

    EXPECT_TRUE(window->isEnabled());
    for (QAction* action : bar->actions()) EXPECT_TRUE(action->isEnabled()) << action->text().toStdString();
    EXPECT_TRUE(window->grab().toImage() == before);
}

// A closed window gives back the image it was painted into; the next show
// paints a new one at the window's size.
TEST_F(Modal, ClosingGivesBackThePaintedImage) {
    QSize whileShown;
    ShowModalAndThen(*dialog, [&] {
        ProcessEvents();
        whileShown = dialog->Window()->backingStore()->size();
    });
    EXPECT_EQ(whileShown, dialog->Window()->size());
    EXPECT_EQ(dialog->Window()->backingStore()->size(), QSize(1, 1));
}

// Modality lasts as long as the modal show: shown plainly afterwards, the
// window blocks nothing.
TEST_F(Modal, ModalityEndsWithTheModalShow) {
    ShowModalAndThen(*dialog, [] {});
    dialog->Show();
    ProcessEvents();
    EXPECT_EQ(dialog->Window()->windowModality(), Qt::NonModal);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    dialog->Close();
    EXPECT_FALSE(dialog->Visible());
}

TEST_F(Modal, EscDoesNotCloseIt) {
    bool visibleAfterEsc = false;
    ShowModalAndThen(*dialog, [&] {
        dialog->Window()->activateWindow();
        QTest::keyClick(dialog->Window()->windowHandle(), Qt::Key_Escape);
        ProcessEvents();
        visibleAfterEsc = dialog->Visible();
    });
    EXPECT_TRUE(visibleAfterEsc);
}

// Alt+F4 closes the window in the window itself, as its close box does
// (needed where no window manager takes the key); other keys with F4, and
// the repeats of a key held down, do not.
struct CloseKey {
    const char* name;
    Qt::KeyboardModifiers modifiers;
    bool autoRepeat;
    bool closes;
};

void PrintTo(const CloseKey& c, std::ostream* os) { *os << c.name; }

class CloseKeys : public testing::TestWithParam<CloseKey> {};

TEST_P(CloseKeys, CloseTheWindowOrNot) {
    auto form = BuildForm(Dialog());
    bool shownAfterKey = false, stillLooping = false, ended = false;
    QTimer::singleShot(0, [&] {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_F4, GetParam().modifiers, QString(), GetParam().autoRepeat);
        QApplication::sendEvent(form->Window(), &press);
        ProcessEvents();
        shownAfterKey = form->Visible();
    });
    QTimer::singleShot(1000, [&] {
        stillLooping = !ended;
        if (form->Visible()) form->Window()->close();
    });
    form->ShowModal();
    ended = true;
    EXPECT_EQ(shownAfterKey, !GetParam().closes);
    EXPECT_EQ(stillLooping, !GetParam().closes);
    EXPECT_FALSE(form->Visible());
}

INSTANTIATE_TEST_SUITE_P(Modal, CloseKeys,
                         testing::Values(CloseKey{"AltF4", Qt::AltModifier, false, true},
                                         CloseKey{"AltF4Repeated", Qt::AltModifier, true, false},
                                         CloseKey{"F4", Qt::NoModifier, false, false},
                                         CloseKey{"CtrlF4", Qt::ControlModifier, false, false},
                                         CloseKey{"CtrlAltF4", Qt::ControlModifier | Qt::AltModifier, false, false}),
                         [](const testing::TestParamInfo<CloseKey>& p) { return std::string(p.param.name); });

// A window with a menu bar, such as the index, closes the same way.
TEST_F(Modal, AltF4ClosesAWindowWithAMenuBar) {
    Twendorix index(nullptr);
    ShowAndWait(index);
    QTest::keyClick(index.Window()->windowHandle(), Qt::Key_F4, Qt::AltModifier);
    ProcessEvents();
    EXPECT_FALSE(index.Visible());
}

// However the window goes, the modal show ends with it: a plain hide or its
// destruction.
struct ModalEnd {
    const char* name;
    std::function<void(std::unique_ptr<TForm>&)> end;
};

void PrintTo(const ModalEnd& c, std::ostream* os) { *os << c.name; }

class ModalEnds : public testing::TestWithParam<ModalEnd> {};

TEST_P(ModalEnds, WhenTheWindowGoes) {
    auto form = BuildForm(Dialog());
    bool ended = false, stillLooping = false;
    QTimer::singleShot(0, [&] { GetParam().end(form); });
    // A loop that does not end is closed after a while, and that is the failure.
    QTimer::singleShot(1500, [&] {
        stillLooping = !ended;
        if (form && form->Visible()) form->Window()->close();
    });
    form->ShowModal();
    ended = true;
    EXPECT_FALSE(stillLooping);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    if (form) {
        EXPECT_FALSE(form->Visible());
        EXPECT_EQ(form->Window()->windowModality(), Qt::NonModal);
    }
}

// Changing the frame's buttons of a shown window keeps it shown, and modal.
TEST(ModalFrame, ChangedWhileShownKeepsTheWindowShown) {
    auto form = BuildForm(Dialog());
    bool shownAfterChange = false, modalAfterChange = false;
    QTimer::singleShot(0, [&] {
        form->SetBorderIcons(AllBorderIcons);
        QTimer::singleShot(0, [&] {
            shownAfterChange = form->Visible();
            modalAfterChange = QApplication::activeModalWidget() == form->Window();
            form->Close();
        });
    });
    form->ShowModal();
    EXPECT_TRUE(shownAfterChange);
    EXPECT_TRUE(modalAfterChange);
}

INSTANTIATE_TEST_SUITE_P(Modal, ModalEnds,
                         testing::Values(ModalEnd{"Closed", [](std::unique_ptr<TForm>& f) { f->Close(); }},
                                         ModalEnd{"Hidden", [](std::unique_ptr<TForm>& f) { f->Window()->hide(); }},
                                         ModalEnd{"Destroyed", [](std::unique_ptr<TForm>& f) { f.reset(); }}),
                         [](const testing::TestParamInfo<ModalEnd>& p) { return std::string(p.param.name); });

}  // namespace
