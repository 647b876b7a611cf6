// The window about Józef Kirmański.
#pragma once
#include "classlib/forms.h"

class Tkirmanski : public TForm {
public:
    explicit Tkirmanski(TComponent* owner);
    TLabel *Label1, *Label2, *Label3;
};

extern Tkirmanski* kirmanski;
