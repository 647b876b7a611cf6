// What a window unit must not be able to do: reach Qt.
#include <QWidget>

#include "classlib/forms.h"

QWidget* WidgetOf(TForm& form) { return reinterpret_cast<QWidget*>(form.Window()); }
