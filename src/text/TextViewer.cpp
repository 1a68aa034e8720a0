#include "text/TextViewer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "dos/Drives.h"
#include "dos/File.h"
#include "dos/Sauce.h"
#include "kit/ConsoleDevice.h"
#include "kit/Input.h"
#include "kit/Kit.h"
#include "kit/ModalScope.h"
#include "kit/ScrollBack.h"
#include "ui/Dialogs.h"

namespace kestrel {

namespace {

constexpr size_t CharactersBetweenKeyChecks = 5;
constexpr int RowsPerNotch = 3;  // of the mouse wheel
constexpr kit::MouseButton Buttons[] = {kit::MouseButton::Left, kit::MouseButton::Right, kit::MouseButton::Middle};

// What stops the viewer: a character, or a click (Enter wins over Esc).
uint8_t PollStopKey(kit::Kit& kit) {
  uint8_t key = NoKey;
  if (kit::KeyPressed(kit)) {
    kit::Key pressed = kit::ReadKey(kit);
    if (!pressed.Extended()) key = pressed.ch;
  }
  if (kit.mouse.present) {
    int right = kit.mouse.TakePresses(kit::MouseButton::Right);
    int left = kit.mouse.TakePresses(kit::MouseButton::Left);
    if (right > 0) key = kit::ch::Esc;
    if (left > 0) key = kit::ch::Enter;
  }
  return key;
}

// The whole file from the text directory; why not when it cannot be read
// (a FIFO or /dev/zero is no file to read).
dos::DosError ReadDisplayFile(dos::Drives& drives, std::string_view textPath, std::string_view fileName,
                              std::string& bytes) {
  const std::string remembered = drives.CurrentDirectory();
  // A text directory that is not there leaves us where the caller's listing
  // was: File, View text chose the name there.
  dos::IgnoreError(ChangeDirectory(drives, textPath));
  std::vector<uint8_t> read;
  dos::DosError error = dos::ReadWholeFile(drives, fileName, read);
  dos::IgnoreError(ChangeDirectory(drives, remembered));  // it was current a moment ago
  bytes.assign(read.begin(), read.end());
  return error;
}

// The whole file is read first: a SAUCE record without a Ctrl-Z before it
// can only be told from the art at the end of the file.
uint8_t DrawDisplayFile(kit::Kit& kit, std::string_view file) {
  std::string_view content = dos::DisplayContent(file);
  kit::ConsoleDevice con(kit.screen, kit.screen.Attr(), dos::IceColours(file));
  kit::DrainClicks(kit);
  uint8_t key = NoKey;
  for (size_t at = 0; at < content.size() && key == NoKey; at += CharactersBetweenKeyChecks) {
    con.Write(content.substr(at, CharactersBetweenKeyChecks));
    key = PollStopKey(kit);
  }
  return key;
}

bool Pressed(kit::Mouse& mouse) {
  return std::any_of(std::begin(Buttons), std::end(Buttons),
                     [&](kit::MouseButton b) { return mouse.PeekPresses(b) > 0; });
}

void WaitForKeyOrClickAway(kit::Kit& kit) {
  kit::WaitForKeyOrClick(kit);
  if (kit::KeyPressed(kit)) kit::ReadKey(kit);
}

std::string Padded(std::string text, size_t width) {
  text.resize(std::max(text.size(), width), ' ');
  return text.substr(0, width);
}

// CCYYMMDD as CCYY-MM-DD; anything else as written.
std::string DateText(const std::string& date) {
  if (date.size() != 8 || !std::all_of(date.begin(), date.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return date;
  return date.substr(0, 4) + "-" + date.substr(4, 2) + "-" + date.substr(6, 2);
}

constexpr uint8_t SauceColours = 0x1F, SauceTitle = 0x1E;

// Tab in the viewer: what the file's SAUCE record says, until a key or a click.
void ShowSauce(kit::Kit& kit, std::string_view file) {
  std::optional<dos::SauceRecord> sauce = dos::ReadSauce(file);
  std::vector<std::string> lines;
  if (sauce) {
    lines = {"Title  : " + sauce->title,
             "Author : " + sauce->author,
             "Group  : " + sauce->group,
             "Date   : " + DateText(sauce->date),
             "Size   : " + std::to_string(sauce->fileSize) + " bytes",
             std::string("iCE    : ") + (sauce->iceColours ? "on (bright backgrounds, no blinking)" : "off")};
  } else {
    lines = {"This file has no SAUCE record."};
  }
  constexpr int Width = 46;  // "Title  : " and the 35 characters of a title, and more
  const int rows = static_cast<int>(lines.size());
  const kit::Rect window{17, 8, 17 + Width + 3, 8 + rows + 1};
  kit::ModalScope dialog(kit, kit::FramedWindow(window, SauceColours, SauceTitle, SauceColours, " SAUCE "),
                         {.hidePointer = false});
  for (int i = 0; i < rows; ++i)
    kit.screen.FastWrite(window.left + 2, window.top + 1 + i, Padded(lines[i], Width), SauceColours);
  WaitForKeyOrClickAway(kit);
}

// The wait after the drawing: the scroll keys and the wheel move through
// the drawing, Tab shows the SAUCE record, anything else ends the wait.
void ScrollThrough(kit::Kit& kit, const kit::TallScreen& tall, std::string_view file) {
  const int last = std::max(0, tall.Height() - kit::ScreenRows);
  int top = last;
  kit::Mouse& mouse = kit.mouse;
  kit::DrainClicks(kit);
  mouse.TakeWheel();
  for (;;) {
    if (mouse.present) {
      if (int notches = mouse.TakeWheel()) {
        top = std::clamp(top + notches * RowsPerNotch, 0, last);
        kit::ShowTallRows(kit.screen, tall, top);
        continue;
      }
      // A click ends the wait where it was made.
      if (Pressed(mouse)) return kit::WaitForButtonsUp(kit);
    }
    if (!kit::KeyPressed(kit)) {
      kit::WaitForInput(kit);
      continue;
    }
    kit::Key key = kit::ReadKey(kit);
    if (key == kit::Char(kit::ch::Tab)) {
      ShowSauce(kit, file);
      continue;
    }
    if (!key.Extended()) return;
    switch (key.scan) {
      case kit::scan::Up: top = std::max(0, top - 1); break;
      case kit::scan::Down: top = std::min(last, top + 1); break;
      case kit::scan::PgUp: top = std::max(0, top - kit::ScreenRows); break;
      case kit::scan::PgDn: top = std::min(last, top + kit::ScreenRows); break;
      case kit::scan::Home: top = 0; break;
      case kit::scan::End: top = last; break;
      default: return;
    }
    kit::ShowTallRows(kit.screen, tall, top);
  }
}

}  // namespace

uint8_t ViewTextFile(kit::Kit& kit, dos::Drives& drives, std::string_view textPath, std::string_view fileName) {
  std::string file;
  if (ReadDisplayFile(drives, textPath, fileName, file) != dos::Ok) return NoKey;
  return DrawDisplayFile(kit, file);
}

void BrowseTextFile(kit::Kit& kit, dos::Drives& drives, std::string_view textPath, std::string_view fileName) {
  std::string file;
  if (dos::DosError error = ReadDisplayFile(drives, textPath, fileName, file)) {
    ShowMessage(kit, std::string(fileName) + " cannot be read: " + dos::ErrorCodeText(error));
    return;
  }
  kit::TallScreen tall;
  {
    kit::ScrollBack kept(kit.screen);
    if (DrawDisplayFile(kit, file) != NoKey) return;
    tall = kept.Tall();
  }
  ScrollThrough(kit, tall, file);
}

}  // namespace kestrel
