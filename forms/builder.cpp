#include "forms/builder.h"

namespace forms {

namespace {

std::string missing(const TForm& form, std::string_view what, std::string_view name) {
    return "window " + form.Name() + ": " + std::string(what) + " " + std::string(name);
}

TNotifyEvent handler(const TForm& form, const HandlerLookup& handlers, std::string_view name) {
    if (name.empty()) return {};
    TNotifyEvent event = handlers(name);
    if (!event) throw std::logic_error(missing(form, "has no handler", name));
    return event;
}

void buildElement(TForm& form, TWinControl& parent, const ElementDef& def, const HandlerLookup& handlers) {
    TControl* control = nullptr;
    switch (def.kind) {
    case Kind::Label: {
        auto* label = new TLabel(&form);
        label->SetName(def.name);
        label->SetParent(&parent);
        label->SetBounds(def.left, def.top, def.width, def.height);
        if (def.font) label->SetFont(*def.font);
        if (def.color) label->SetColor(*def.color);
        label->SetWordWrap(def.wordWrap);
        label->SetAutoSize(def.autoSize);
        label->SetCaption(def.caption);
        control = label;
        break;
    }
    case Kind::Panel: {
        auto* panel = new TPanel(&form);
        panel->SetName(def.name);
        panel->SetParent(&parent);
        panel->SetBounds(def.left, def.top, def.width, def.height);
        if (def.font) panel->SetFont(*def.font);
        if (def.color) panel->SetColor(*def.color);
        for (const ElementDef& child : def.elements) buildElement(form, *panel, child, handlers);
        control = panel;
        break;
    }
    case Kind::Image: {
        auto* image = new TImage(&form);
        image->SetName(def.name);
        image->SetParent(&parent);
        image->SetBounds(def.left, def.top, def.width, def.height);
        image->SetPicture(def.picture);
        control = image;
        break;
    }
    }
    control->SetCursor(def.cursor);
    control->OnClick = handler(form, handlers, def.onClick);
}

}  // namespace

void Build(TForm& form, const FormDef& def, const HandlerLookup& handlers) {
    form.BeginLoading();
    form.SetName(def.name);
    form.SetCaption(def.caption);
    form.SetColor(def.color);
    form.SetFont(def.font);
    form.SetBorderStyle(def.borderStyle);
    form.SetBorderIcons(def.borderIcons);
    if (def.outerSize) form.SetBounds(def.left, def.top, def.outerSize->width, def.outerSize->height);
    if (def.clientSize) {
        form.SetBounds(def.left, def.top, def.clientSize->width, def.clientSize->height);
        form.SetClientSize(def.clientSize->width, def.clientSize->height);
    }
    if (!def.outerSize && !def.clientSize) throw std::logic_error(missing(form, "has no size", ""));
    if (def.menu) {
        auto* menu = new TMainMenu(&form);
        menu->SetName(def.menu->name);
        for (const MenuItemDef& itemDef : def.menu->items) {
            auto* item = new TMenuItem(&form);
            item->SetName(itemDef.name);
            item->SetCaption(itemDef.caption);
            item->OnClick = handler(form, handlers, itemDef.onClick);
            menu->Add(item);
        }
        form.SetMenu(menu);
    }
    for (const ElementDef& element : def.elements) buildElement(form, form, element, handlers);
    form.EndLoading();
}

void CheckField(const TForm& form, std::string_view name, bool found) {
    if (!found) throw std::logic_error(missing(form, "has no element of the field's kind named", name));
}

}  // namespace forms
