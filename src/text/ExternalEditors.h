// The Text menu's "Run editor" commands: the sysop's ANSI or ASCII editor
// on the menu's related text, or the ASCII editor alone.
#pragma once

#include <string>
#include <string_view>

#include "config/Settings.h"
#include "menu/MenuRecord.h"

namespace dos {
class Drives;
}
namespace kit {
class Kit;
}

namespace kestrel {

enum class EditorKind { Ansi, Ascii };

// The data of the menu's first Hot Keys display entry; empty when none.
std::string RelatedText(const MenuDocument& menu);

// The editor's command: the one set up in Setup, else "$VISUAL" or
// "$EDITOR" for the sysop's own editor when that variable is set (the
// shell expands it, so its value needs no quoting); empty when there is
// none.
std::string EditorCommand(const ProgramSettings& settings, EditorKind kind);
// The same, or empty after saying in a window that none is set up.
std::string EditorOrReport(kit::Kit& kit, const ProgramSettings& settings, EditorKind kind);
// The editor's line on a file of the current directory (none when empty),
// the file name quoted where the shell would read it, and a name that
// begins with "-" given as "./-..." so that the editor cannot take it for
// an option.
std::string EditorLine(const dos::Drives& drives, std::string_view editor, std::string_view fileName);
// Why an editor may not have a file that menu data names: empty when the
// file lies in the current directory or below it; otherwise a message that
// names it and directoryName ("the text directory"), for the editor could
// create or change it there. A path in the data is kept as it is.
std::string OutsideRefusal(const dos::Drives& drives, std::string_view fileName, std::string_view directoryName);

// Codes 28 and 29: the related text with ".ANS" or ".ASC" in the ANSI or
// the ASCII editor; one outside the text directory is refused with a
// message. Code 39: the ASCII editor without a file. The text directory
// stays current.
void RunRelatedAnsiEditor(kit::Kit& kit, dos::Drives& drives, const ProgramSettings& settings,
                          std::string_view textPath, const MenuDocument& menu);
void RunRelatedAsciiEditor(kit::Kit& kit, dos::Drives& drives, const ProgramSettings& settings,
                           std::string_view textPath, const MenuDocument& menu);
void RunAsciiEditor(kit::Kit& kit, dos::Drives& drives, const ProgramSettings& settings, std::string_view textPath);

}  // namespace kestrel
