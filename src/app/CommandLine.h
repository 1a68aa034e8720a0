// Kestrel's command line and the environment variables that stand in for
// options.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kestrel {

// The tools that run without the screen, each on its own.
enum class Tool { None, Check, Tree, Dump, Load, Replace, Add, Delete, Render };

// The security level --render shows when none is given: the start value
// of the simulations, a caller who may use everything.
constexpr unsigned DefaultRenderLevel = 64000;

struct CommandLine {
  std::optional<std::string> home;                     // --home DIR
  std::vector<std::pair<char, std::string>> drives;    // --drive X=DIR and KESTREL_DRIVES
  std::optional<std::string> printer;                  // --printer TARGET or KESTREL_PRINTER
  bool mono = false;
  bool noMouse = false;
  bool help = false;
  bool version = false;
  bool keys = false;                                   // --keys: show what keys decode to
  Tool tool = Tool::None;                              // --check, --tree, --dump, --load
  bool dot = false;                                    // --dot, with --tree
  std::optional<std::string> output;                   // --output MENU, with --load
  // --replace, --add and --delete
  std::vector<std::string> search;                     // --search LINE: the first pattern
  std::vector<std::string> with;                       // --with LINE: the replacement or the new entry
  std::optional<std::string> patternFile;              // --pattern FILE: both patterns
  bool backup = false;                                 // --backup
  bool dryRun = false;                                 // --dry-run
  bool everyEntry = false;                             // --every-entry: a first pattern that tests nothing
  // --render
  unsigned level = DefaultRenderLevel;                 // --level N
  bool ascii = false;                                  // --ascii
  std::vector<std::string> parameters;                 // MENU; the file of --dump and --load
  std::string error;                                   // set when the line cannot be used
};

// Arguments without the program name; env looks up an environment variable.
CommandLine ParseCommandLine(const std::vector<std::string>& args,
                             const std::optional<std::string>& drivesVariable,
                             const std::optional<std::string>& printerVariable);

std::string UsageText();

}  // namespace kestrel
