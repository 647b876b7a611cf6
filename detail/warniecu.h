// The window about Kazimierz Warnieć.
#pragma once
#include "classlib/forms.h"

class Twarniec : public TForm {
public:
    explicit Twarniec(TComponent* owner);
    TLabel *Label1, *Label2, *Label3;
};

extern Twarniec* warniec;
