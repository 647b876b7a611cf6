// The window about Marian Trelak.
#pragma once
#include "classlib/forms.h"

class Ttrelak : public TForm {
public:
    explicit Ttrelak(TComponent* owner);
    TLabel *Label1, *Label2, *Label3, *Label4;
};

extern Ttrelak* trelak;
