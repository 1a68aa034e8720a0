/*
 * Hands a parsed command line to the one tool it names and returns that tool's exit status; tools
 * for a single name get the first parameter, or an empty text without one.
 */
#include "app/CommandLineTools.h"

namespace kestrel {

int RunTool(dos::Drives& drives, const CommandLine& line, std::ostream& out, std::ostream& err) {
  const std::string file = line.parameters.empty() ? "" : line.parameters.front();
  switch (line.tool) {
    case Tool::Check:
      return RunCheckTool(drives, file, out, err);
    case Tool::Tree:
      return RunTreeTool(drives, file, line.dot, out, err);
    case Tool::Dump:
      return RunDumpTool(drives, file, out, err);
    case Tool::Load:
      return RunLoadTool(drives, file, line.output.value_or(""), err);
    case Tool::Replace:
    case Tool::Add:
    case Tool::Delete:
      return RunGlobalTool(drives, line, out, err);
    case Tool::Render:
      return RunRenderTool(drives, line, out, err);

    // No tool was named, which counts as a wrong command line.
    case Tool::None:
      break;
  }
  return ToolUsage;
}

}  // namespace kestrel
