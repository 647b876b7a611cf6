// The index window: the main window, with the catalogue's list on a tall
// cream panel and the menu bar.
#pragma once
#include "classlib/forms.h"

class Twendorix : public TForm {
public:
    explicit Twendorix(TComponent* owner);

    TPanel* Panel1;
    TLabel* Label5;
    TMainMenu* MainMenu1;
    TMenuItem* autor1;
    TMenuItem* koniec1;

    void autor1Click(TObject* Sender);
    void koniec1Click(TObject* Sender);
};

extern Twendorix* wendorix;
