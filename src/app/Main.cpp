// A minimal entry point: the version and the key test.
#include <cstdio>
#include <cstring>
#include <exception>

#include "kit/Kit.h"
#include "kit/KeyDump.h"
#include "kit/TerminalBackend.h"

int main(int argc, char** argv) {
  kit::TerminalOptions options;
  bool keys = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--version") == 0) {
      std::printf("Kestrel %s\n", KESTREL_VERSION);
      return 0;
    }
    if (std::strcmp(argv[i], "--keys") == 0) keys = true;
    else if (std::strcmp(argv[i], "--mono") == 0) options.mono = true;
    else if (std::strcmp(argv[i], "--no-mouse") == 0) options.noMouse = true;
  }
  if (!keys) return 0;
  try {
    kit::TerminalBackend backend(options);
    kit::Kit kit(backend);
    int status = kit::RunKeyDump(kit);
    backend.Close(kit.screen);
    return status;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "kestrel: %s\n", e.what());
    return 1;
  }
}
