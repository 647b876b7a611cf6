// The window about Teresa Wernał-Halmuk.
#pragma once
#include "classlib/forms.h"

class Twernal : public TForm {
public:
    explicit Twernal(TComponent* owner);
    TLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7;
    TImage* Image1;
};

extern Twernal* wernal;
