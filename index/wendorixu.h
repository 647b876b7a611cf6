// The index window: the main window, with the catalogue's list on a tall
// cream panel and the menu bar.
#pragma once
#include "classlib/forms.h"
#include "index/wendorix_entries.h"

class Twendorix : public TForm {
public:
    explicit Twendorix(TComponent* owner);

    TPanel* Panel1;
    TLabel* Label5;  // the heading
    TLabel *Label1, *Label2, *Label10, *Label15, *Label24, *Label34, *Label46, *Label57, *Label116, *Label153,
        *Label162, *Label165, *Label176, *Label191, *Label206;
    TMainMenu* MainMenu1;
    TMenuItem *autor1, *koniec1;

    void autor1Click(TObject* Sender);
    void koniec1Click(TObject* Sender);

    // Each entry: its label, its discipline's label, and its click handler.
#define WENDORIX_ENTRY_MEMBERS(top, left, entry, text, disciplineTop, discipline, disciplineText, window) \
    TLabel* entry;                                                                                        \
    TLabel* discipline;                                                                                   \
    void entry##Click(TObject* Sender);
    WENDORIX_ENTRIES(WENDORIX_ENTRY_MEMBERS)
#undef WENDORIX_ENTRY_MEMBERS
};

extern Twendorix* wendorix;
