// The window about Józef Grabert.
#pragma once
#include "classlib/forms.h"

class Tgrabert : public TForm {
public:
    explicit Tgrabert(TComponent* owner);
    TLabel *Label1, *Label2, *Label3, *Label4, *Label5;
    TImage* Image1;
};

extern Tgrabert* grabert;
