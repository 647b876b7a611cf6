// The window about Tadeusz Żmurkowski.
#pragma once
#include "classlib/forms.h"

class Tzmurkowski : public TForm {
public:
    explicit Tzmurkowski(TComponent* owner);
    TLabel *Label1, *Label2, *Label3;
};

extern Tzmurkowski* zmurkowski;
