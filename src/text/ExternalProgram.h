// Running a command line the sysop confirms first: the external editors
// of the Text menu and of the grid's F5 and F6.
#pragma once

#include <string_view>

namespace dos {
class Drives;
}
namespace kit {
class Kit;
}

namespace kestrel {

// The field holds an editor command of up to 66 characters and a file name.
constexpr int MaxCommandLine = 255;

// Shows the line in a window (outside single quotes in capitals) for
// editing; Esc, or a line left empty, runs nothing and gives 0. Otherwise
// the line runs through the command processor with the terminal handed
// over, the screen is redrawn whole afterwards, and the child's status is
// returned; a program that could not be started is reported in a window.
int RunExternalProgram(kit::Kit& kit, dos::Drives& drives, std::string_view commandLine);

// A whole-screen window keeps the screen while the line runs; the text
// cursor is hidden again afterwards.
void RunEditorCommandLine(kit::Kit& kit, dos::Drives& drives, std::string_view commandLine);

}  // namespace kestrel
