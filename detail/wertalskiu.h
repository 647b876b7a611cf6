// The window about Ireneusz Wertalski.
#pragma once
#include "classlib/forms.h"

class Twertalski : public TForm {
public:
    explicit Twertalski(TComponent* owner);
    TLabel *Label1, *Label2, *Label3, *Label4, *Label5;
    TImage* Image1;
};

extern Twertalski* wertalski;
