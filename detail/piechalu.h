// The window about Jacek Piechal.
#pragma once
#include "classlib/forms.h"

class Tpiechal : public TForm {
public:
    explicit Tpiechal(TComponent* owner);
    TLabel *Label1, *Label2, *Label3;
};

extern Tpiechal* piechal;
