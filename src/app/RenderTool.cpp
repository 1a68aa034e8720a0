// --render MENU: what a caller of a level sees of a menu, drawn as the
// simulations draw it and written to standard output.
#include <ostream>

#include "app/CommandLineTools.h"
#include "check/CheckSetup.h"
#include "dos/Errors.h"
#include "dos/File.h"
#include "dos/PathText.h"
#include "kit/Cp437.h"
#include "menu/MenuText.h"
#include "simulation/CallerScreenFile.h"

namespace kestrel {

int RunRenderTool(dos::Drives& drives, const CommandLine& line, std::ostream& out, std::ostream& err) {
  CheckSetup setup;
  // Comes first because the setup gives both directories used below. Its failure ends with
  // ToolUsage, while a menu that cannot be read gives ToolFailed.
  if (!ReadCheckSetup(drives, setup, err)) return ToolUsage;
  const BbsSetup& bbs = setup.bbs.setup;
  // front() needs at least one parameter, so the command line must have been checked for it before
  // this runs.
  const std::string name = MenuFileName(line.parameters.front());
  const std::string path = dos::PathIn(bbs.menuPath, name);
  MenuDocument menu;
  TextScreen textScreen;
  // Looking for the file first gives a missing menu its own error code, which picks the wording
  // below; other errors show their number.
  dos::DosError error = dos::FileExists(drives, path) ? ReadMenu(drives, path, menu, textScreen) : dos::DosError(dos::FileNotFound);
  if (error) {
    err << "kestrel: the menu " << kit::Cp437ToUtf8(name) << " in " << kit::Cp437ToUtf8(bbs.menuPath)
        << (error == dos::FileNotFound ? " does not exist" : " cannot be read (error " + std::to_string(error) + ")")
        << "\n";
    return ToolFailed;
  }
  // The cast keeps 16 bits: 65536 would become level 0.
  CallerScreen screen = DrawCallerScreen(drives, bbs.textPath, menu, textScreen, static_cast<uint16_t>(line.level),
                                         line.ascii ? ".ASC" : ".ANS");
  out << (line.ascii ? PlainScreenText(screen.tall) : AnsiScreenFile(screen));
  return ToolDone;
}

}  // namespace kestrel
