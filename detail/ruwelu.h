// The window about Zazazidud Ruwel.
#pragma once
#include "classlib/forms.h"

class Truwel : public TForm {
public:
    explicit Truwel(TComponent* owner);
    TLabel *Label1, *Label2, *Label3;
};

extern Truwel* ruwel;
