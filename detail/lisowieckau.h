// The window about Halina Lisowiecka - Dietzel.
#pragma once
#include "classlib/forms.h"

class Tlisowiecka : public TForm {
public:
    explicit Tlisowiecka(TComponent* owner);
    TLabel *Label1, *Label2, *Label3, *Label4, *Label5;
};

extern Tlisowiecka* lisowiecka;
