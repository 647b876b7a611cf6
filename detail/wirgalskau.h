// The window about Halina Wirgalska-Kolbrecka-Wandelska.
#pragma once
#include "classlib/forms.h"

class Twirgalska : public TForm {
public:
    explicit Twirgalska(TComponent* owner);
    TLabel *Label1, *Label2, *Label3, *Label4;
    TImage* Image1;
};

extern Twirgalska* wirgalska;
