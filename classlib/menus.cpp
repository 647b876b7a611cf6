#include "classlib/menus.h"

#include <algorithm>
#include <set>

#include "classlib/forms.h"
#include "classlib/handles.h"
#include "classlib/text.h"

TMenuItem::~TMenuItem() {
    if (menu_) menu_->Remove(this);
}

TMainMenu::~TMainMenu() {
    for (TMenuItem* item : items_) item->menu_ = nullptr;
    items_.clear();
    if (form_) form_->SetMenu(nullptr);
}

void TMainMenu::Add(TMenuItem* item) {
    if (item->menu_) item->menu_->Remove(item);
    item->menu_ = this;
    items_.push_back(item);
    if (form_) form_->MenuItemsChanged();
}

void TMainMenu::Remove(TMenuItem* item) {
    std::erase(items_, item);
    item->menu_ = nullptr;
    if (form_) form_->MenuItemsChanged();
}

// Each caption gets the first of its letters that no earlier item has taken.
std::vector<std::string> MenuCaptionsWithAccessKeys(const std::vector<std::string>& captions) {
    std::set<char32_t> taken;
    std::vector<std::string> shown;
    for (const std::string& caption : captions) {
        std::string result;
        bool assigned = false;
        for (std::size_t at = 0; at < caption.size();) {
            const std::size_t start = at;
            const char32_t c = NextCodePoint(caption, at);
            if (!assigned && window_system::IsLetter(c) && taken.insert(window_system::UpperCase(c)).second) {
                result += '&';
                assigned = true;
            }
            result.append(caption, start, at - start);
            if (c == U'&') result += '&';
        }
        shown.push_back(result);
    }
    return shown;
}
