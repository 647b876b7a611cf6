// The window about Lech Turbanowski.
#pragma once
#include "classlib/forms.h"

class Tturbanowski : public TForm {
public:
    explicit Tturbanowski(TComponent* owner);
    TLabel *Label1, *Label2, *Label3;
};

extern Tturbanowski* turbanowski;
