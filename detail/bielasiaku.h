// The window about Maciej Bielasiak.
#pragma once
#include "classlib/forms.h"

class Tbielasiak : public TForm {
public:
    explicit Tbielasiak(TComponent* owner);
    TLabel *Label1, *Label3;
};

extern Tbielasiak* bielasiak;
