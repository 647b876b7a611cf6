// The window about the program's author, opened from the menu.
#pragma once
#include "classlib/forms.h"

class Tmirlan : public TForm {
public:
    explicit Tmirlan(TComponent* owner);
    TLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6;
    TImage* Image1;
};

extern Tmirlan* mirlan;
