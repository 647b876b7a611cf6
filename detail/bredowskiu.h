// The window about Janusz Bredowski.
#pragma once
#include "classlib/forms.h"

class Tbredowski : public TForm {
public:
    explicit Tbredowski(TComponent* owner);
    TLabel *Label1, *Label2, *Label3, *Label4;
    TImage* Image1;
};

extern Tbredowski* bredowski;
