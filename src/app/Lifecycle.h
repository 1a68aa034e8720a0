// From an empty console to the grid with a menu loaded, the main loop, and
// every way out of Kestrel.
#pragma once

namespace kestrel {

struct App;

void StartUp(App& app);
// Runs turns until the user quits; leaves by a Termination.
void MainLoop(App& app);
// The orderly end after Quit; throws Termination{0}.
[[noreturn]] void ShutDown(App& app);
// The one exit point: the closing screen, "Error Code : " for a failure,
// the messages written just before the end; gives the exit status. A
// failure keeps an unsaved menu in its rescue file first.
int ExitHandler(App& app, int exitCode);
// StartUp and MainLoop with every termination carried to ExitHandler. A
// hang-up instead keeps the unsaved menu in a rescue file, sets
// endingSignal and gives 128 + the signal, for the caller to end by it.
int RunKestrel(App& app);

}  // namespace kestrel
