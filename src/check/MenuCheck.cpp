#include "check/MenuCheck.h"

#include <set>
#include <string>

#include "check/EntryTargets.h"
#include "check/HotKeyChecks.h"
#include "check/MenuWeb.h"
#include "dos/AsciiCase.h"
#include "dos/DirSearch.h"
#include "dos/Errors.h"
#include "dos/PathText.h"
#include "menu/CommandTypes.h"

namespace kestrel {

namespace {

std::string ErrorText(int error) { return "cannot be read: " + dos::ErrorCodeText(error); }

void CheckTypes(const WebMenu& menu, std::vector<Finding>& findings) {
  for (int k = 1; k <= menu.menu.entryCount; ++k) {
    uint8_t type = menu.menu.Entry(k).type;
    if (type >= CommandTypeCount && type != EmptySlotType)
      findings.push_back(Finding{menu.file, k, "type " + std::to_string(type) + " is not a type Kestrel knows"});
  }
}

}  // namespace

dos::DosError CheckMenus(dos::Drives& drives, const CheckSetup& setup, std::string_view pattern,
                         std::vector<Finding>& findings) {
  findings.clear();
  const std::string& menuPath = setup.bbs.setup.menuPath;
  // Every name, also one that cannot be read as a file (a directory, a
  // dangling link): it is reported, not passed over.
  std::vector<std::string> files;
  if (int error = dos::FindNames(drives, dos::PathIn(menuPath, pattern), files)) return error;

  MenuWeb web(drives, menuPath);
  const std::string first = FirstMenuFile(setup);
  std::set<std::string> reached;
  for (const Reach& reach : ReachFrom(web, first))
    if (reach.error == 0) reached.insert(reach.file);
  const int firstError = web.Menu(first).error;
  const std::string firstProblem = firstError == dos::FileNotFound ? "does not exist" : ErrorText(firstError);

  // A directory in the pattern goes in front of each name found, so that
  // the menu checked is the one found there.
  const size_t cut = pattern.find_last_of("\\:");
  const std::string directory(cut == std::string_view::npos ? "" : pattern.substr(0, cut + 1));
  std::set<std::string> checked;  // a host may hold one name in two spellings
  for (const std::string& file : files) {
    const WebMenu& menu = web.Menu(dos::AsciiUpper(directory + file));
    if (!checked.insert(menu.file).second) continue;
    if (menu.error) {
      findings.push_back(Finding{menu.file, 0, ErrorText(menu.error)});
      continue;
    }
    if (firstError)
      findings.push_back(Finding{menu.file, 0, "no menu leads here: the first menu " + first + " " + firstProblem});
    else if (!reached.count(menu.file))
      findings.push_back(Finding{menu.file, 0, "no menu leads here from the first menu " + first});
    CheckEntryTargets(drives, setup, web, menu, findings);
    CheckHotKeys(setup.bbs.levels, menu, findings);
    CheckTypes(menu, findings);
  }
  SortFindings(findings);
  return dos::Ok;
}

}  // namespace kestrel
