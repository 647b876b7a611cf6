// The fonts the program draws with: its own font configuration and the
// faces compiled into it (font_configuration.cpp).
#pragma once

namespace classlib_qt::fonts {
// Called before Qt starts: fontconfig holds the default rendering rules and
// none of the system's fonts or configuration files.
void UseOwnConfiguration();
// Once Qt has started: the embedded Liberation Sans, regular and bold.
void RegisterEmbeddedFaces();
}  // namespace classlib_qt::fonts
