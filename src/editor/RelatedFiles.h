// F5 and F6: the file an entry names, opened in the sysop's ASCII or ANSI
// editor. What is worked out here is where the editor runs and its command
// line; the program confirms and runs it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "config/BbsConfig.h"
#include "editor/GridEditor.h"

namespace kestrel {

enum class RelatedEditor { Ascii, Ansi };  // F5, F6

struct RelatedFile {
  std::string directory;       // made current before the editor runs
  bool createDirectory = false;  // a file area's directory is made when it is missing
  std::string commandLine;
};

struct RelatedSetup {
  const ExternalEditors& editors;
  const std::string& homeDirectory;
  const std::string& textPath;
  const FileAreaList& fileAreas;
};

// Nothing for an entry that names no such file.
std::optional<RelatedFile> RelatedFileOf(const MenuEntry& entry, RelatedEditor editor, const RelatedSetup& setup);

// A file name from a menu as one word for the command line: in single
// quotes when it holds anything a shell would read.
std::string ShellWord(std::string_view name);

// F5 and F6 in the grid: the directory entered (or made), the screen kept
// and the command line handed to the program.
void EditRelatedFile(GridEditor& editor, const MenuEntry& entry, RelatedEditor which);

}  // namespace kestrel
