// The window about Janusz Morawin-Tolek.
#pragma once
#include "classlib/forms.h"

class Ttolek : public TForm {
public:
    explicit Ttolek(TComponent* owner);
    TLabel *Label1, *Label2, *Label3;
};

extern Ttolek* tolek;
