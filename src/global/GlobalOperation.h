// The three kinds of global run.
#pragma once

namespace kestrel {

enum class GlobalOperation { Replace = 1, Add = 2, Delete = 3 };

}  // namespace kestrel
