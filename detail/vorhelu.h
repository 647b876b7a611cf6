// The window about Renata Vorhel.
#pragma once
#include "classlib/forms.h"

class Tvorhel : public TForm {
public:
    explicit Tvorhel(TComponent* owner);
    TLabel *Label1, *Label2, *Label3;
};

extern Tvorhel* vorhel;
