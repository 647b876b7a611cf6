// The window about Kamila Darnowska.
#pragma once
#include "classlib/forms.h"

class Tdarnowska : public TForm {
public:
    explicit Tdarnowska(TComponent* owner);
    TLabel *Label1, *Label3;
};

extern Tdarnowska* darnowska;
