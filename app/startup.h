// The program's start-up: its windows in their creation order, and the
// whole start-up and run, which the benchmarks follow stage by stage.
#pragma once
#include <functional>

// Creates every window, in order, owned by the application. The index
// window comes first and so becomes the main window; `indexCreated` runs
// once it exists.
void CreateWindows(const std::function<void()>& indexCreated = {});

// What the start-up has done, as each stage ends.
enum class StartupStage { Initialized, IconSet, IndexCreated, WindowsCreated };

// Starts the window system with the command line, names the program,
// creates every window and runs until the index window is closed; returns
// the exit status.
int RunProgram(int argc, char** argv, const std::function<void(StartupStage)>& stageEnded = {});
