// The window about Władysław Mielnarowicz.
#pragma once
#include "classlib/forms.h"

class Tmielnarowicz : public TForm {
public:
    explicit Tmielnarowicz(TComponent* owner);
    TLabel *Label1, *Label2, *Label3, *Label4;
};

extern Tmielnarowicz* mielnarowicz;
