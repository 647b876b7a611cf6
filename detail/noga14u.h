// The window about Marian Kolimiński.
#pragma once
#include "classlib/forms.h"

class Tnoga14 : public TForm {
public:
    explicit Tnoga14(TComponent* owner);
    TLabel *Label1, *Label2, *Label3;
};

extern Tnoga14* noga14;
