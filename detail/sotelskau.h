// The window about Elżbieta Sotelska-Bortecka.
#pragma once
#include "classlib/forms.h"

class Tsotelska : public TForm {
public:
    explicit Tsotelska(TComponent* owner);
    TLabel *Label1, *Label2, *Label3, *Label4, *Label5;
    TImage* Image1;
};

extern Tsotelska* sotelska;
