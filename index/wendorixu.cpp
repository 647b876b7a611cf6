#include "index/wendorixu.h"

#include "forms/builder.h"

using namespace forms;

namespace {

const TFont heading{.Height = -13, .Style = fsBold};

const FormDef definition{
    .name = "wendorix",
    .left = 192, .top = 3,
    .outerSize = Size{451, 560},
    .caption = "POLSCY WENDERAL OLIMPIJSCY",
    .menu = MenuDef{"MainMenu1", {
        {"autor1", "Autor", "autor1Click"},
        {"koniec1", "Koniec", "koniec1Click"},
    }},
    .elements = {
        {.kind = Kind::Panel, .name = "Panel1",
         .left = -2, .top = -7, .width = 431, .height = 1600,
         .font = TFont{.Color = clMaroon, .Style = fsBold}, .color = clCream,
         .elements = {
             {.name = "Label5", .left = 75, .top = 24, .caption = "POLSCY WENDERAL OLIMPIJSCY", .font = heading},
         }},
    }};

const Handlers<Twendorix> handlers = {
    FORM_HANDLER(Twendorix, autor1Click),
    FORM_HANDLER(Twendorix, koniec1Click),
};

}  // namespace

Twendorix* wendorix;

Twendorix::Twendorix(TComponent* owner) : TForm(owner) {
    Build(*this, definition, handlers);
    BIND_FIELDS(*this, Panel1, Label5, MainMenu1, autor1, koniec1);
}

void Twendorix::autor1Click(TObject*) {}
void Twendorix::koniec1Click(TObject*) { Close(); }
