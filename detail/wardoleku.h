// The window about Zazazidud Wardołek.
#pragma once
#include "classlib/forms.h"

class Twardolek : public TForm {
public:
    explicit Twardolek(TComponent* owner);
    TLabel *Label1, *Label2, *Label3;
};

extern Twardolek* wardolek;
