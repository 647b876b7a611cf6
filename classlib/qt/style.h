// The style every widget of the program is drawn in (style.cpp).
#pragma once

namespace classlib_qt {
// Once Qt has started.
void UseProgramStyle();
}  // namespace classlib_qt
