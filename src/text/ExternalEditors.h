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
// the file name quoted where the shell would read it.
std::string EditorLine(const dos::Drives& drives, std::string_view editor, std::string_view fileName);

// Codes 28 and 29: the related text with ".ANS" or ".ASC" in the ANSI or
// the ASCII editor. Code 39: the ASCII editor without a file. The text
// directory stays current.
void RunRelatedAnsiEditor(kit::Kit& kit, dos::Drives& drives, const ProgramSettings& settings,
                          std::string_view textPath, const MenuDocument& menu);
void RunRelatedAsciiEditor(kit::Kit& kit, dos::Drives& drives, const ProgramSettings& settings,
                           std::string_view textPath, const MenuDocument& menu);
void RunAsciiEditor(kit::Kit& kit, dos::Drives& drives, const ProgramSettings& settings, std::string_view textPath);

}  // namespace kestrel
