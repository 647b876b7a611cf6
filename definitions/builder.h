// Builds a window from its definition: the window's properties, then its
// elements in list order, each element's font and colour resolved against its
// parent, auto-size applied, and every handler name bound to the method of
// that name in the window's class. The window is left hidden.
//
// A definition that names a handler the class does not have, or a field with
// no element of its name and kind, is a programming error: it throws
// std::logic_error naming the window and the name.
#pragma once
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "definitions/definition.h"

namespace definitions {

using HandlerLookup = std::function<TNotifyEvent(std::string_view name)>;

void Build(TForm& form, const FormDef& definition, const HandlerLookup& handlers);

// A window class's handler methods by name.
template <class Form>
using Handlers = std::vector<std::pair<std::string_view, void (Form::*)(TObject*)>>;

template <class Form>
void Build(Form& form, const FormDef& definition, const Handlers<Form>& handlers = {}) {
    Build(form, definition, [&form, &handlers](std::string_view name) -> TNotifyEvent {
        for (const auto& [handlerName, handler] : handlers)
            if (handlerName == name) return [&form, method = handler](TObject* sender) { (form.*method)(sender); };
        return {};
    });
}

// Throws the programming error of a field with no element of its name and kind.
void CheckField(const TForm& form, std::string_view name, bool found);

// Points each field at the element of the same name ("Label1, Image1").
template <class... Fields>
void BindFields(TForm& form, std::string_view names, Fields*&... fields) {
    auto next = [&names] {
        while (!names.empty() && (names.front() == ',' || names.front() == ' ')) names.remove_prefix(1);
        std::size_t end = names.find_first_of(", ");
        std::string_view name = names.substr(0, end);
        names.remove_prefix(end == std::string_view::npos ? names.size() : end);
        return name;
    };
    auto bind = [&form](std::string_view name, auto*& field) {
        using Field = std::remove_reference_t<decltype(*field)>;
        field = dynamic_cast<Field*>(form.FindComponent(name));
        CheckField(form, name, field != nullptr);
    };
    (bind(next(), fields), ...);
}

}  // namespace definitions

// One handler entry: FORM_HANDLER(Twendorix, koniec1Click).
#define FORM_HANDLER(Form, method) \
    std::pair<std::string_view, void (Form::*)(TObject*)> { #method, &Form::method }

// Binds the listed fields of a window to its elements by their names.
#define BIND_FIELDS(form, ...) ::definitions::BindFields(form, #__VA_ARGS__, __VA_ARGS__)
