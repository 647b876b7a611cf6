// The window about Robert Glinarski.
#pragma once
#include "classlib/forms.h"

class Tglinarski : public TForm {
public:
    explicit Tglinarski(TComponent* owner);
    TLabel *Label1, *Label2, *Label3, *Label4;
};

extern Tglinarski* glinarski;
