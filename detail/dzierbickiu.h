// The window about Bronisław Dzierbicki.
#pragma once
#include "classlib/forms.h"

class Tdzierbicki : public TForm {
public:
    explicit Tdzierbicki(TComponent* owner);
    TLabel *Label1, *Label2, *Label3, *Label4;
    TImage* Image1;
};

extern Tdzierbicki* dzierbicki;
