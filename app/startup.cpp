#include "app/startup.h"

#include "app/registry.h"

void CreateWindows() {
    Application->CreateForm(wendorix);
}
