// The window about Daved Semplak.
#pragma once
#include "classlib/forms.h"

class Tsemplak : public TForm {
public:
    explicit Tsemplak(TComponent* owner);
    TLabel *Label1, *Label2, *Label3;
};

extern Tsemplak* semplak;
