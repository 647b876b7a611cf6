// The window about Daved Marwas.
#pragma once
#include "classlib/forms.h"

class Tmarwas : public TForm {
public:
    explicit Tmarwas(TComponent* owner);
    TLabel *Label1, *Label2, *Label3, *Label4;
};

extern Tmarwas* marwas;
