// The Text menu's commands on the whole text screen: import from a text
// file or a .CBT colour file, export to either, and clear. Files are
// looked for and written in the text directory, which stays current.
#pragma once

#include <string>
#include <string_view>

#include "dos/Errors.h"

namespace dos {
class Drives;
}
namespace kit {
class Kit;
}

namespace kestrel {

struct FileSelection;
struct TextScreen;

// How an import ended: a file taken (which counts as a change of the menu),
// cancelled, or a file that could not be read (nothing changed).
struct ImportOutcome {
  bool taken = false;
  dos::DosError error;
  std::string file;  // the one chosen, as the sysop saw it
};

// A file chosen in the file selector (text files: "*.*", colour files:
// "*.CBT") is taken as below.
[[nodiscard]] ImportOutcome ImportTextFile(kit::Kit& kit, dos::Drives& drives, std::string_view textPath,
                                           TextScreen& screen);
[[nodiscard]] ImportOutcome ImportColourFile(kit::Kit& kit, dos::Drives& drives, std::string_view textPath,
                                             TextScreen& screen);
// The file replaces the texts of lines 1 to n (a text file) or their texts
// and colours (a colour file); its name is remembered. 0, or the DOS error
// number of a file that could not be read, with nothing changed.
dos::DosError TakeTextFile(const dos::Drives& drives, const FileSelection& file, TextScreen& screen);
dos::DosError TakeColourFile(const dos::Drives& drives, const FileSelection& file, TextScreen& screen);

// Asks for the name (in capitals; a colour file gets ".CBT"), asks before
// an existing file is replaced and asks again after a refusal or a name
// the system refuses (its error number is shown). Esc or an empty name
// cancel. The name is remembered once the file is written.
void ExportTextFile(kit::Kit& kit, dos::Drives& drives, std::string_view textPath, TextScreen& screen);
void ExportColourFile(kit::Kit& kit, dos::Drives& drives, std::string_view textPath, TextScreen& screen);

// After "Are you sure ?": every line empty in 7 on 0, both names
// forgotten. True when it was cleared, which counts as a change.
bool ClearText(kit::Kit& kit, TextScreen& screen);

}  // namespace kestrel
