// The window about Robert Borak.
#pragma once
#include "classlib/forms.h"

class Tborak : public TForm {
public:
    explicit Tborak(TComponent* owner);
    TLabel *Label1, *Label3;
};

extern Tborak* borak;
