// The window about Ewa Amberska.
#pragma once
#include "classlib/forms.h"

class Tamberska : public TForm {
public:
    explicit Tamberska(TComponent* owner);
    TLabel *Label1, *Label2, *Label3, *Label4, *Label5;
};

extern Tamberska* amberska;
