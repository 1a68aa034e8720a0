#include "text/TextViewer.h"

#include <string>
#include <vector>

#include "dos/ConsoleDevice.h"
#include "dos/Drives.h"
#include "dos/File.h"
#include "dos/Sauce.h"
#include "kit/Kit.h"
#include "ui/Utilities.h"

namespace kestrel {

namespace {

constexpr size_t CharactersBetweenKeyChecks = 5;

// What stops the viewer: a character, or a click (Enter wins over Esc).
uint8_t PollStopKey(kit::Kit& kit) {
  uint8_t key = NoKey;
  if (kit.KeyPressed()) {
    kit::Key pressed = kit.ReadKeyEvent();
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

}  // namespace

uint8_t ViewTextFile(kit::Kit& kit, dos::Drives& drives, std::string_view textPath, std::string_view fileName) {
  const std::string remembered = drives.CurrentDirectory();
  ChangeDirectory(drives, textPath);
  std::vector<uint8_t> bytes;
  uint8_t key = NoKey;
  if (dos::ReadWholeFile(drives, fileName, bytes) == 0) {
    // The whole file is read first: a SAUCE record without a Ctrl-Z before
    // it can only be told from the art at the end of the file.
    const std::string_view file(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    std::string_view content = dos::DisplayContent(file);
    dos::ConsoleDevice con(kit.screen, kit.screen.Attr(), dos::IceColours(file));
    DrainMouseClicks(kit);
    for (size_t at = 0; at < content.size() && key == NoKey; at += CharactersBetweenKeyChecks) {
      con.Write(content.substr(at, CharactersBetweenKeyChecks));
      key = PollStopKey(kit);
    }
  }
  ChangeDirectory(drives, remembered);
  return key;
}

}  // namespace kestrel
