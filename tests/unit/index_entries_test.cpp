// The index: every label where the catalogue's tables put it, and a real
// click on each entry opening its window modally; nothing else opens one.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <map>
#include <set>
#include <string>

#include "app/registry.h"
#include "app/startup.h"
#include "tests/unit/index_table.h"
#include "tests/unit/support.h"

namespace {

using index_table::entries;
using index_table::Entry;
using index_table::games;
using index_table::Games;

class IndexWindow : public testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!wendorix) CreateWindows();
        wendorix->Show();
        testing_support::ProcessEvents();
    }

    static TLabel* Label(std::string_view name) { return dynamic_cast<TLabel*>(wendorix->FindComponent(name)); }

    // A click as the window system delivers it, at the label's middle,
    // after scrolling the label into view; returns the window it opened.
    static TForm* ClickAndSeeWhatOpens(TLabel* label, QPoint at = {-1, -1}) {
        QWidget* view = testing_support::ViewOf(label);
        const QPoint origin = testing_support::InView(*label, QPoint(0, 0));
        const QPoint middle =
            view->mapTo(wendorix->Window()->Client(), origin + QPoint(label->Width() / 2, label->Height() / 2));
        wendorix->Window()->Scroller()->ensureVisible(middle.x(), middle.y(), label->Width() / 2, label->Height() / 2);
        testing_support::ProcessEvents();
        if (at.x() < 0) at = QPoint(label->Width() / 2, label->Height() / 2);
        return ClickAt(view->mapTo(wendorix->Window(), origin + at));
    }

    static TForm* ClickAt(QPoint inWindow) {
        TForm* opened = nullptr;
        QTimer::singleShot(0, [&opened] {
            for (TComponent* c : Application->Components())
                if (auto* form = dynamic_cast<TForm*>(c); form && form != wendorix && form->Visible()) {
                    opened = form;
                    form->Window()->close();
                }
        });
        QTest::mouseClick(wendorix->Window()->windowHandle(), Qt::LeftButton, {}, inWindow);
        testing_support::ProcessEvents();
        return opened;
    }
};

TEST_F(IndexWindow, LabelsStandAsTheTablesGiveThem) {
    const TFont entryFont{.Color = clMaroon, .Style = fsBold};
    for (const Entry& e : entries) {
        SCOPED_TRACE(e.label);
        TLabel* entry = Label(e.label);
        TLabel* discipline = Label(e.discipline);
        ASSERT_TRUE(entry && discipline);
        EXPECT_EQ(entry->Caption(), e.text);
        EXPECT_EQ(entry->Left(), e.left);
        EXPECT_EQ(entry->Top(), e.top);
        EXPECT_EQ(entry->Font(), entryFont);
        EXPECT_EQ(entry->Cursor(), crHandPoint);
        EXPECT_TRUE(entry->OnClick != nullptr);
        EXPECT_EQ(discipline->Caption(), e.disciplineText);
        EXPECT_EQ(discipline->Left(), 296);
        EXPECT_EQ(discipline->Top(), e.disciplineTop);
        EXPECT_EQ(discipline->Font(), (TFont{.Color = clGreen}));
        EXPECT_EQ(discipline->Cursor(), crDefault);
        EXPECT_FALSE(discipline->OnClick);
        for (TLabel* label : {entry, discipline}) {
            EXPECT_TRUE(label->AutoSize() && !label->WordWrap());
            EXPECT_EQ(label->Color(), clCream);
            EXPECT_EQ(label->Parent(), wendorix->Panel1);
        }
    }
    for (const Games& g : games) {
        SCOPED_TRACE(g.label);
        TLabel* label = Label(g.label);
        ASSERT_TRUE(label);
        EXPECT_EQ(label->Caption(), g.text);
        EXPECT_EQ(label->Left(), 16);
        EXPECT_EQ(label->Top(), g.top);
        EXPECT_EQ(label->Font(), (TFont{.Color = clBlue}));
        EXPECT_FALSE(label->OnClick);
    }
    // 208 labels: Label1 to Label208, every one on the panel.
    for (int n = 1; n <= 208; ++n) {
        TLabel* label = Label("Label" + std::to_string(n));
        ASSERT_TRUE(label) << n;
        EXPECT_EQ(label->Parent(), wendorix->Panel1) << n;
    }
}

TEST_F(IndexWindow, EveryEntryOpensItsWindowModally) {
    std::map<std::string, int> opens;
    for (const Entry& e : entries) {
        TForm* expected = testing_support::Window(e.window);
        ASSERT_TRUE(expected) << e.window;
        TForm* opened = ClickAndSeeWhatOpens(Label(e.label));
        EXPECT_EQ(opened, expected) << e.label << " \"" << e.text << "\" should open " << e.window;
        ++opens[e.window];
    }
    // Every detail window is reached (every window but the index and the
    // author's), eleven of them from two or three entries.
    std::set<std::string> details, reached;
    for (TForm* form : testing_support::Windows())
        if (form != wendorix && form != mirlan) details.insert(form->Name());
    for (const auto& [key, count] : opens) reached.insert(key);
    EXPECT_EQ(reached, details);
    std::vector<std::string> shared;
    for (const auto& [key, count] : opens)
        if (count > 1) shared.push_back(key + "×" + std::to_string(count));
    EXPECT_EQ(shared, (std::vector<std::string>{"chmarski×2", "cielmanowski×2", "dubien×2", "ferlinska×3",
                                                "glinarski×3", "grabert×2", "kirmanski×2", "marwas×2", "ramszel×2",
                                                "vorhel×2", "wardolek×2"}));
}

TEST_F(IndexWindow, GamesDisciplinesAndGapsOpenNothing) {
    EXPECT_EQ(ClickAndSeeWhatOpens(Label("Label1")), nullptr);    // "1928   Amsterdam"
    EXPECT_EQ(ClickAndSeeWhatOpens(Label("Label191")), nullptr);  // "2000   Sydney  "
    EXPECT_EQ(ClickAndSeeWhatOpens(Label("Label4")), nullptr);    // a discipline
    EXPECT_EQ(ClickAndSeeWhatOpens(Label("Label5")), nullptr);    // the heading
    // Just right of an entry's text, and in the gap below its row.
    TLabel* entry = Label("Label3");
    EXPECT_EQ(ClickAndSeeWhatOpens(entry, QPoint(entry->Width() + 2, 5)), nullptr);
    EXPECT_EQ(ClickAndSeeWhatOpens(entry, QPoint(5, entry->Height() + 1)), nullptr);
    EXPECT_EQ(ClickAndSeeWhatOpens(entry, QPoint(entry->Width() - 1, 5)), wirgalska);  // its last pixel still counts
}

TEST_F(IndexWindow, TheIndexTakesNoInputWhileAWindowIsShown) {
    bool blocked = false;
    TForm* openedFromBlockedIndex = nullptr;
    QTimer::singleShot(0, [&] {
        blocked = QApplication::activeModalWidget() == molterna->Window();
        // A click on another entry, while molterna is up, opens nothing.
        TLabel* other = Label("Label7");
        QTest::mouseClick(wendorix->Window()->windowHandle(), Qt::LeftButton, {},
                          testing_support::ViewOf(other)->mapTo(
                              wendorix->Window(), testing_support::InView(*other, QPoint(other->Width() / 2, 6))));
        testing_support::ProcessEvents();
        if (bredowski->Visible()) openedFromBlockedIndex = bredowski;
        molterna->Window()->close();
    });
    molterna->ShowModal();
    EXPECT_TRUE(blocked);
    EXPECT_EQ(openedFromBlockedIndex, nullptr);
    EXPECT_FALSE(molterna->Visible());
    EXPECT_EQ(ClickAndSeeWhatOpens(Label("Label7")), bredowski);  // and the index works again
}

TEST_F(IndexWindow, TheLastRowIsReachedByScrollingToTheEnd) {
    QScrollArea* scroller = wendorix->Window()->Scroller();
    QScrollBar* bar = scroller->verticalScrollBar();
    bar->setValue(0);
    testing_support::ProcessEvents();
    TLabel* last = Label("Label204");
    auto inViewport = [&] {
        return QRect(
            testing_support::ViewOf(last)->mapTo(scroller->viewport(), testing_support::InView(*last, QPoint(0, 0))),
            QSize(last->Width(), last->Height()));
    };
    const QRect viewport = scroller->viewport()->rect();
    EXPECT_FALSE(viewport.intersects(inViewport()));
    bar->setValue(bar->maximum());
    testing_support::ProcessEvents();
    EXPECT_TRUE(viewport.contains(inViewport()));
    EXPECT_EQ(bar->maximum(), 1593 - viewport.height());
}

}  // namespace
