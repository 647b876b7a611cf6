// The window about Daved Zelka.
#pragma once
#include "classlib/forms.h"

class Tnoga9 : public TForm {
public:
    explicit Tnoga9(TComponent* owner);
    TLabel *Label1, *Label2, *Label3;
};

extern Tnoga9* noga9;
