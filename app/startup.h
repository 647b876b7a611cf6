#pragma once

// Creates every window, in order, owned by the application. The index
// window comes first and so becomes the main window.
void CreateWindows();
