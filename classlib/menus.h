// A window's main menu: a bar of top-level commands under the title bar.
// Captions carry no access keys of their own; the bar gives each item the
// first letter of its caption that no earlier item has taken.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "classlib/classes.h"

class TForm;
class TMainMenu;

class TMenuItem : public TComponent {
public:
    explicit TMenuItem(TComponent* owner) : TComponent(owner) {}
    ~TMenuItem() override;

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string_view caption) { caption_ = caption; }

    TNotifyEvent OnClick;
    void Click() {
        if (OnClick) OnClick(this);
    }

private:
    friend class TMainMenu;
    TMainMenu* menu_ = nullptr;
    std::string caption_;
};

// An item destroyed leaves its menu, and a menu destroyed leaves its window;
// the window shown with it hears of either.
class TMainMenu : public TComponent {
public:
    explicit TMainMenu(TComponent* owner) : TComponent(owner) {}
    ~TMainMenu() override;

    void Add(TMenuItem* item);
    const std::vector<TMenuItem*>& Items() const { return items_; }

private:
    friend class TForm;
    friend class TMenuItem;
    void Remove(TMenuItem* item);

    std::vector<TMenuItem*> items_;
    TForm* form_ = nullptr;  // the window that shows the menu
};

// The captions as the bar shows them, each with '&' before its access key
// ("Autor", "Koniec" become "&Autor", "&Koniec"); a literal '&' is doubled.
std::vector<std::string> MenuCaptionsWithAccessKeys(const std::vector<std::string>& captions);
