// The Text menu's commands on the whole text screen: import from a text
// file or a .CBT colour file, export to either, and clear. Files are
// looked for and written in the text directory, which stays current.
#pragma once

#include <string_view>

namespace dos {
class Drives;
}
namespace kit {
class Kit;
}

namespace kestrel {

struct FileSelection;
struct MenuDocument;
struct TextScreen;

// A file chosen in the file selector (text files: "*.*", colour files:
// "*.CBT") is taken as below. 0, also when cancelled, or the error number.
int ImportTextFile(kit::Kit& kit, dos::Drives& drives, std::string_view textPath, TextScreen& screen,
                   MenuDocument& document);
int ImportColourFile(kit::Kit& kit, dos::Drives& drives, std::string_view textPath, TextScreen& screen,
                     MenuDocument& document);
// The file replaces the texts of lines 1 to n (a text file) or their texts
// and colours (a colour file); its name is remembered and the menu marked
// changed. 0, or the DOS error number of a file that could not be read,
// with nothing changed.
int TakeTextFile(const dos::Drives& drives, const FileSelection& file, TextScreen& screen, MenuDocument& document);
int TakeColourFile(const dos::Drives& drives, const FileSelection& file, TextScreen& screen,
                   MenuDocument& document);

// Asks for the name (in capitals; a colour file gets ".CBT"), asks before
// an existing file is replaced and asks again after a refusal or a name
// the system refuses (its error number is shown). Esc or an empty name
// cancel. The name is remembered once the file is written.
void ExportTextFile(kit::Kit& kit, dos::Drives& drives, std::string_view textPath, TextScreen& screen);
void ExportColourFile(kit::Kit& kit, dos::Drives& drives, std::string_view textPath, TextScreen& screen);

// After "Are you sure ?": every line empty in 7 on 0, both names
// forgotten, the menu changed.
void ClearText(kit::Kit& kit, TextScreen& screen, MenuDocument& document);

}  // namespace kestrel
