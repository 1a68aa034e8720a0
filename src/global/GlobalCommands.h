// Search-and-replace, add and delete of entries over many menu files.
#pragma once

namespace kestrel {

struct App;

enum class GlobalKind { SearchReplace, Add, Delete };

void InitGlobalOperations(App& app);
void GlobalCommand(App& app, GlobalKind kind, int operation);

}  // namespace kestrel
