// A window's main menu: a bar of top-level commands under the title bar.
// Captions carry no access keys of their own; the bar gives each item the
// first letter of its caption that no earlier item has taken.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "classlib/classes.h"

class TMenuItem : public TComponent {
public:
    explicit TMenuItem(TComponent* owner) : TComponent(owner) {}

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string_view caption) { caption_ = caption; }

    TNotifyEvent OnClick;
    void Click() {
        if (OnClick) OnClick(this);
    }

private:
    std::string caption_;
};

class TMainMenu : public TComponent {
public:
    explicit TMainMenu(TComponent* owner) : TComponent(owner) {}

    void Add(TMenuItem* item) { items_.push_back(item); }
    const std::vector<TMenuItem*>& Items() const { return items_; }

private:
    std::vector<TMenuItem*> items_;
};

// The captions as the bar shows them, each with '&' before its access key
// ("Autor", "Koniec" become "&Autor", "&Koniec"); a literal '&' is doubled.
std::vector<std::string> MenuCaptionsWithAccessKeys(const std::vector<std::string>& captions);
