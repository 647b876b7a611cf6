// Every window of the program: one global instance per window, named by its
// key and set once at start-up.
#pragma once
#include "author/mirlanu.h"
#include "detail/windows.h"
#include "index/wendorixu.h"
