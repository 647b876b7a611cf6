// The window about Andrzej Chmarski.
#pragma once
#include "classlib/forms.h"

class Tchmarski : public TForm {
public:
    explicit Tchmarski(TComponent* owner);
    TLabel *Label1, *Label2, *Label3;
};

extern Tchmarski* chmarski;
