// The window about Zdzisław Pomurkiewicz.
#pragma once
#include "classlib/forms.h"

class Tpomurkiewicz : public TForm {
public:
    explicit Tpomurkiewicz(TComponent* owner);
    TLabel *Label1, *Label2, *Label3, *Label4;
    TImage* Image1;
};

extern Tpomurkiewicz* pomurkiewicz;
