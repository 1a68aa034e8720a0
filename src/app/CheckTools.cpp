// --check and --tree: the BBS's configuration read as start-up reads it,
// then the menu checker or the menu tree over the menu directory.
#include <ostream>
#include <vector>

#include "app/CommandLineTools.h"
#include "check/MenuCheck.h"
#include "check/MenuTree.h"
#include "config/SettingsFile.h"
#include "dos/AsciiCase.h"
#include "dos/Drives.h"
#include "dos/Errors.h"
#include "dos/PathText.h"
#include "kit/Cp437.h"

namespace kestrel {

bool ReadCheckSetup(dos::Drives& drives, CheckSetup& setup, std::ostream& err) {
  setup.homeDirectory = drives.CurrentDirectory();
  dos::IgnoreError(ChangeDirectory(drives, setup.homeDirectory));  // the directory we are in
  ProgramSettings settings;
  // Missing, unreadable or short: TOP, as the program itself starts then.
  dos::IgnoreError(ReadSettingsFile(drives, dos::PathIn(setup.homeDirectory, SettingsFileName), settings));
  setup.firstMenu = settings.firstMenu;
  BbsReadOutcome outcome = ReadBbsConfiguration(drives, setup.bbs);
  // Back where the reading started; the check names every path whole.
  dos::IgnoreError(ChangeDirectory(drives, setup.homeDirectory));
  if (outcome.Ok()) return true;
  err << "kestrel: " << (outcome.missingMessage.empty() ? outcome.errorMessage : outcome.missingMessage) << "\n";
  return false;
}

std::string MenuFileName(const std::string& menu) {
  size_t cut = menu.find_last_of("\\/:");
  std::string directory = cut == std::string::npos ? "" : menu.substr(0, cut + 1);
  std::string name = cut == std::string::npos ? menu : menu.substr(cut + 1);
  return dos::AsciiUpper(directory + dos::ForceExtension(name, "MNU"));
}

int RunCheckTool(dos::Drives& drives, const std::string& menu, std::ostream& out, std::ostream& err) {
  CheckSetup setup;
  if (!ReadCheckSetup(drives, setup, err)) return ToolUsage;
  const std::string pattern = menu.empty() ? "*.MNU" : MenuFileName(menu);
  const std::string& menuPath = setup.bbs.setup.menuPath;
  std::vector<Finding> findings;
  int error = CheckMenus(drives, setup, pattern, findings);
  if (error == dos::FileNotFound) {
    err << "kestrel: no menu matches " << kit::Cp437ToUtf8(pattern) << " in " << kit::Cp437ToUtf8(menuPath) << "\n";
    return ToolUsage;
  }
  if (error) {
    err << "kestrel: the menu directory " << kit::Cp437ToUtf8(menuPath)
        << " cannot be searched: " << dos::ErrorCodeText(error) << "\n";
    return ToolUsage;
  }
  for (const Finding& finding : findings) out << kit::Cp437ToUtf8(FindingText(finding)) << "\n";
  return findings.empty() ? ToolDone : ToolFound;
}

int RunTreeTool(dos::Drives& drives, const std::string& menu, bool dot, std::ostream& out, std::ostream& err) {
  CheckSetup setup;
  if (!ReadCheckSetup(drives, setup, err)) return ToolUsage;
  const std::string first = menu.empty() ? FirstMenuFile(setup) : MenuFileName(menu);
  MenuWeb web(drives, setup.bbs.setup.menuPath);
  if (int error = web.Menu(first).error) {
    err << "kestrel: the menu " << kit::Cp437ToUtf8(first) << " in " << kit::Cp437ToUtf8(setup.bbs.setup.menuPath)
        << (error == dos::FileNotFound ? " does not exist" : " cannot be read: " + dos::ErrorCodeText(error))
        << "\n";
    return ToolUsage;  // a tree that cannot be drawn, as a check that cannot run
  }
  out << (dot ? MenuTreeDot(web, first) : MenuTreeText(web, first));
  return ToolDone;
}

}  // namespace kestrel
