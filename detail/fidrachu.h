// The window about Zygmunt Fidrach.
#pragma once
#include "classlib/forms.h"

class Tfidrach : public TForm {
public:
    explicit Tfidrach(TComponent* owner);
    TLabel *Label1, *Label2, *Label3, *Label4;
};

extern Tfidrach* fidrach;
