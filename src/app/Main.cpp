// kestrel [options] [MENU]: the editor on a real terminal.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/CommandLine.h"
#include "app/CommandLineTools.h"
#include "app/Lifecycle.h"
#include "dos/Drives.h"
#include "dos/Environment.h"
#include "kit/KeyDump.h"
#include "kit/Kit.h"
#include "kit/TerminalBackend.h"

namespace {

// Status 2 marks a command line that cannot be used, apart from the 1 given for an exception
// caught at the end of main.
int UsageError(const std::string& message) {
  std::fprintf(stderr, "kestrel: %s (kestrel --help shows the options)\n", message.c_str());
  return 2;
}

}  // namespace

// Help, version and the tools are answered before a terminal is opened. Only then are the backend,
// the kit and the App built, each on the one before, so that they are destroyed in the reverse
// order.
int main(int argc, char** argv) {
  using namespace kestrel;
  CommandLine line = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc),
                                      dos::EnvironmentVariable("KESTREL_DRIVES"),
                                      dos::EnvironmentVariable("KESTREL_PRINTER"));
  if (!line.error.empty()) return UsageError(line.error);
  if (line.help) {
    std::fputs(UsageText().c_str(), stdout);
    return 0;
  }
  if (line.version) {
    std::printf("Kestrel %s\n", KESTREL_VERSION);
    return 0;
  }

  std::string error;
  std::filesystem::path start = dos::HostStartDirectory(line.home, error);
  if (!error.empty()) return UsageError(error);
  dos::Drives drives;
  for (const auto& [letter, dir] : line.drives) {
    std::filesystem::path host = dos::ExistingHostDirectory(dir);
    if (host.empty()) return UsageError(std::string(1, letter) + ": " + dir + " is not a directory");
    drives.Map(letter, host);
  }
  drives.SetStart(start);
  // The tools want no terminal: they write to the standard streams.
  if (line.tool != Tool::None) return RunTool(drives, line, std::cout, std::cerr);

  kit::TerminalOptions options;
  // NO_COLOR counts only when it is set and not empty: NO_COLOR=1 gives mono, an empty value does
  // not.
  options.mono = line.mono || dos::EnvironmentVariable("NO_COLOR").value_or("") != "";
  options.noMouse = line.noMouse;
  try {
    kit::TerminalBackend backend(options);
    kit::Kit kit(backend);
    if (line.keys) {
      try {
        int status = kit::RunKeyDump(kit);
        backend.Close(kit.screen);
        return status;
      } catch (const kit::HangUp& end) {
        backend.EndBySignal(end.signal);
      }
    }
    App app(kit, drives);
    app.parameters = line.parameters;
    // Without a printer setting, the printer is the path LPT1 in the start directory.
    app.printer = dos::Printer(line.printer.value_or((start / "LPT1").string()));
    int status;
    // Exceptions are caught here, while the kit and the app still exist, so that ExitHandler can
    // use them. Its 255 is above 0, which makes it keep an unsaved menu and show the error code
    // before the message.
    try {
      status = RunKestrel(app);
    } catch (const std::exception& e) {
      app.closingMessages.push_back(std::string("Internal error: ") + e.what());
      status = ExitHandler(app, 255);
    }
    // Set by RunKestrel after a hang-up. ExitHandler has not run then, so the closing messages are
    // still unshown and go to stderr once the terminal is given back.
    if (app.endingSignal != 0) {
      backend.GiveBack();
      for (const std::string& message : app.closingMessages) std::fprintf(stderr, "kestrel: %s\n", message.c_str());
      backend.EndBySignal(app.endingSignal);
    }
    backend.Close(kit.screen);
    return status;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "kestrel: %s\n", e.what());
    return 1;
  }
}
