// The window about Waldemar Dubień.
#pragma once
#include "classlib/forms.h"

class Tdubien : public TForm {
public:
    explicit Tdubien(TComponent* owner);
    TLabel *Label1, *Label2, *Label3;
};

extern Tdubien* dubien;
