#pragma once

namespace kestrel {

struct App;

// The command shell, over a cleared screen that comes back afterwards.
void RunShell(App& app);

}  // namespace kestrel
