// The window about Grzegorz Bremo.
#pragma once
#include "classlib/forms.h"

class Tnoga10 : public TForm {
public:
    explicit Tnoga10(TComponent* owner);
    TLabel *Label1, *Label2, *Label3;
};

extern Tnoga10* noga10;
