// The window about Tomasz Felczyński.
#pragma once
#include "classlib/forms.h"

class Tfelczynski : public TForm {
public:
    explicit Tfelczynski(TComponent* owner);
    TLabel *Label1, *Label3;
};

extern Tfelczynski* felczynski;
