// Teardown: windows, panels and labels destroyed in every order, shown or
// not, leave nothing pointing at what is gone. Each order runs in a process
// of its own with a fresh application object, whose first window is the main
// window and whose second is owned by it; the sanitizer build sees any use
// of freed memory, and the leak check runs as the process ends.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QMenuBar>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "classlib/qt/views.h"
#include "definitions/builder.h"
#include "tests/unit/support.h"

using namespace testing_support;
using definitions::FormDef;
using definitions::Kind;

namespace {

FormDef WindowWithPanel(std::string_view name, int left) {
    return {.name = name,
            .left = left,
            .top = 40,
            .clientSize = definitions::Size{200, 120},
            .borderStyle = bsSingle,
            .borderIcons = biSystemMenu,
            .menu = definitions::MenuDef{.name = "Menu",
                                         .items = {{.name = "Item", .caption = "Item"},
                                                   {.name = "Other", .caption = "Other"}}},
            .elements = {{.kind = Kind::Panel,
                          .name = "Panel",
                          .left = 10,
                          .top = 10,
                          .width = 120,
                          .height = 80,
                          .elements = {{.name = "OnPanel", .left = 5, .top = 5, .caption = "on the panel"}}},
                         {.name = "OnClient", .left = 20, .top = 95, .caption = "on the client area"}}};
}

TForm* CreateWindow(const FormDef& definition) {
    TForm* form = nullptr;
    Application->CreateForm(form);
    definitions::Build(*form, definition, [](std::string_view) { return TNotifyEvent{}; });
    return form;
}

struct Order {
    const char* name;
    bool shown;                      // both windows shown first, so that every handle exists
    std::vector<const char*> steps;  // what is destroyed, in turn
};

void PrintTo(const Order& order, std::ostream* os) { *os << order.name; }

const Order orders[] = {
    {"MainThenOwned", true, {"main", "owned"}},
    {"OwnedThenMain", true, {"owned", "main"}},
    {"MainThenOwnedNeverShown", false, {"main", "owned"}},
    {"PanelBeforeItsLabel", true, {"main.Panel", "main.OnPanel", "main", "owned"}},
    {"LabelsBeforeThePanel", true, {"main.OnPanel", "main.OnClient", "main.Panel", "owned", "main"}},
    {"OwnedPanelThenMain", true, {"owned.Panel", "main", "owned.OnPanel", "owned"}},
    {"PanelsOnly", true, {"owned.Panel", "main.Panel"}},  // the rest goes with the application
    {"MenuItemThenMenu", true, {"main.Item", "main.Menu", "owned.Other", "main", "owned"}},
    {"MenuBeforeItsItems", true, {"owned.Menu", "owned.Item", "main"}},
    // A panel's view destroyed on the window system's side first, as its Qt
    // parent would destroy it: the panel must not destroy it again.
    {"PanelViewFirst", true, {"main.Panel:view", "main.Panel", "owned.Panel:view", "main", "owned"}},
};

// What a person or a screen reader may do after each step: press every item
// of every menu bar still shown.
void PressEveryMenuItem() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* bar = window->findChild<QMenuBar*>())
            for (QAction* action : bar->actions()) action->trigger();
    ProcessEvents();
}

// Every element is asked for its accessible interface first, as a screen
// reader asks, so that the registry holds an entry for each.
void RunOrder(const Order& order) {
    std::map<std::string, TComponent*> objects;
    for (const char* key : {"main", "owned"}) {
        TForm* form = CreateWindow(WindowWithPanel(key, key[0] == 'm' ? 40 : 300));
        objects[key] = form;
        for (const char* element : {"Panel", "OnPanel", "OnClient", "Menu", "Item", "Other"})
            objects[std::string(key) + "." + element] = form->FindComponent(element);
        if (order.shown) {
            ShowAndWait(*form);
            form->ForEachControl([](TControl& control) { classlib_qt::accessibility::InterfaceOf(control); });
        }
    }
    for (std::string step : order.steps) {
        if (step.ends_with(":view"))
            delete classlib_qt::ViewOf(*static_cast<TControl*>(objects.at(step.substr(0, step.find(':')))));
        else
            delete objects.at(step);
        ProcessEvents();
        PressEveryMenuItem();
    }
    Application->Finalize();
}

class Teardown : public testing::TestWithParam<Order> {};

TEST_P(Teardown, InAnyOrderLeavesNothingBehind) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            RunOrder(GetParam());
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(Teardown, Teardown, testing::ValuesIn(orders),
                         [](const testing::TestParamInfo<Order>& p) { return std::string(p.param.name); });

}  // namespace
