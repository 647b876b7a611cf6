// The window about Ryszard Sarbak.
#pragma once
#include "classlib/forms.h"

class Tsarbak : public TForm {
public:
    explicit Tsarbak(TComponent* owner);
    TLabel *Label1, *Label2, *Label3;
};

extern Tsarbak* sarbak;
