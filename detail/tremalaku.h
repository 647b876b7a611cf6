// The window about Kazimierz Tremalak.
#pragma once
#include "classlib/forms.h"

class Ttremalak : public TForm {
public:
    explicit Ttremalak(TComponent* owner);
    TLabel *Label1, *Label2, *Label3, *Label4;
    TImage* Image1;
};

extern Ttremalak* tremalak;
