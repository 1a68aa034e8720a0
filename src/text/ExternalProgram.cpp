#include "text/ExternalProgram.h"

#include <string>

#include "kit/ColoursAndCursor.h"
#include "kit/FieldEditor.h"
#include "kit/Kit.h"
#include "kit/ModalScope.h"
#include "text/ShellWords.h"
#include "ui/ChildRunner.h"
#include "ui/Dialogs.h"

namespace kestrel {

namespace {

constexpr kit::Rect CommandWindow{10, 11, 70, 13};
// The field fills columns 12 to 68, leaving one blank column inside each side of the frame at 10
// and 70; longer lines scroll within it.
constexpr int FieldRow = 12, FieldColumn = 12, FieldWidth = 57;
constexpr uint8_t WindowAttr = 0x1E, FieldAttr = 0x1F;

// What the shell says when it cannot run the command word (not found, not
// executable), and what the runner says when the processor did not start.
constexpr int NotExecutable = 126, NotFound = 127, NotStarted = -1;

// The first word of the line, for the check and the message: "  ed X.ASC" gives "ed", and a line
// of blanks or tabs gives an empty string.
std::string CommandWord(std::string_view line) {
  size_t start = line.find_first_not_of(" \t");
  if (start == std::string_view::npos) return {};
  size_t end = line.find_first_of(" \t", start);
  return std::string(line.substr(start, end == std::string_view::npos ? end : end - start));
}

}  // namespace

int RunExternalProgram(kit::Kit& kit, dos::Drives& drives, std::string_view commandLine) {
  kit::ModalScope hidden(kit, kit::ModalOptions{});
  // The line runs on the host, where case matters: it is shown and run as
  // it is.
  std::string line(commandLine);
  bool accepted = false;
  {
    kit::ModalScope window(kit, kit::FramedWindow(CommandWindow, WindowAttr, WindowAttr, WindowAttr),
                           {.hidePointer = false, .text = kit::TextArea::WholeScreen});
    accepted = kit::EditString(kit, FieldRow, FieldColumn, "", MaxCommandLine, line,
                               kit::FieldColours{FieldAttr, FieldAttr, FieldAttr},
                               kit::FieldOptions{.cursorAtStart = true, .visibleWidth = FieldWidth});
  }
  int status = 0;
  if (accepted && !CommandWord(line).empty()) {
    status = RunChild(kit, drives, line);
    if (status == NotStarted || status == NotExecutable || status == NotFound)
      ShowMessage(kit, "The program " + CommandWord(line) + " could not be started");
  }
  kit.mouse.Confine(kit::WholeScreen);
  return status;
}

void RunEditorCommandLine(kit::Kit& kit, dos::Drives& drives, std::string_view commandLine) {
  kit::WindowSpec keep = kit::PlainWindow(kit::WholeScreen, 0x0F);
  keep.clear = false;
  {
    kit::ModalScope screen(kit, keep, {.hidePointer = false});
    SetCursorLines(kit, 6, 7);
    RunExternalProgram(kit, drives, commandLine);
  }
  SetCursorLines(kit, 32, 0);
}

}  // namespace kestrel
