// The window about Lech Dembko.
#pragma once
#include "classlib/forms.h"

class Tsiatka3 : public TForm {
public:
    explicit Tsiatka3(TComponent* owner);
    TLabel *Label1, *Label2, *Label3;
};

extern Tsiatka3* siatka3;
