// The window about Waldemar Cielmanowski.
#pragma once
#include "classlib/forms.h"

class Tcielmanowski : public TForm {
public:
    explicit Tcielmanowski(TComponent* owner);
    TLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6;
    TImage* Image1;
};

extern Tcielmanowski* cielmanowski;
