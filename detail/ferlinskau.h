// The window about Irena Gardelmajer-Ferlińska.
#pragma once
#include "classlib/forms.h"

class Tferlinska : public TForm {
public:
    explicit Tferlinska(TComponent* owner);
    TLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7;
    TImage* Image1;
};

extern Tferlinska* ferlinska;
