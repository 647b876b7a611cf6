// The window about Włodzimierz Kremczyński.
#pragma once
#include "classlib/forms.h"

class Tkremczynski : public TForm {
public:
    explicit Tkremczynski(TComponent* owner);
    TLabel *Label1, *Label2, *Label3;
};

extern Tkremczynski* kremczynski;
