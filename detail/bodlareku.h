// The window about Jan Bodlarek.
#pragma once
#include "classlib/forms.h"

class Tbodlarek : public TForm {
public:
    explicit Tbodlarek(TComponent* owner);
    TLabel *Label1, *Label2, *Label3;
};

extern Tbodlarek* bodlarek;
