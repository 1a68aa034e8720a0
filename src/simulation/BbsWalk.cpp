#include "simulation/BbsWalk.h"

#include "dos/Drives.h"
#include "dos/PathText.h"
#include "kit/ColoursAndCursor.h"
#include "menu/MenuLinks.h"

#include <string>
#include <vector>

#include "dos/File.h"
#include "kit/CharCase.h"
#include "kit/Input.h"
#include "kit/Kit.h"
#include "kit/ModalScope.h"
#include "menu/CommandTypes.h"
#include "menu/MenuRecord.h"
#include "simulation/CallerKey.h"
#include "simulation/MenuScreen.h"
#include "menu/MenuText.h"
#include "menu/TextScreen.h"
#include "ui/Dialogs.h"

namespace kestrel {

namespace {

constexpr size_t MaxGosubDepth = 50;
constexpr int MaxAutomaticSteps = 50;

constexpr uint8_t LastDescribedType = 50;

struct Walk {
  kit::Kit& kit;
  dos::Drives& drives;
  const BbsSetup& bbs;
  uint16_t level;
  std::string_view extension;
  MenuDocument menu;
  TextScreen textScreen;
  std::string fileName;              // of the menu shown
  std::vector<std::string> gosubs;  // whole names, the last one on top
  std::string unreadable;            // the menu that could not be read
};

// The entry a key selects: the first the level may use whose hot key is
// the key, without regard to case; 0 for none.
int EntryOfKey(const MenuDocument& menu, uint8_t key, uint16_t level) {
  for (int k = 1; k <= menu.entryCount; ++k) {
    const MenuEntry& entry = menu.Entry(k);
    if (kit::UpCase437(entry.hotKey) == key && entry.security <= level) return k;
  }
  return 0;
}

// Follows a Goto, Gosub, Return or Clear Gosub and Goto. A Gosub too deep,
// a Return with nowhere to go back to, or a target that does not exist
// change nothing. 0 or the error number of a target that could not be read.
dos::DosError Navigate(Walk& walk, const MenuEntry& entry) {
  if (entry.type == GosubNewMenuType && walk.gosubs.size() >= MaxGosubDepth) return 0;
  if (entry.type == ReturnFromGosubType && walk.gosubs.empty()) return 0;
  // Menus are looked for where the walk is; one not found there changes nothing.
  dos::IgnoreError(ChangeDirectory(walk.drives, walk.bbs.menuPath));
  const std::string target = entry.type == ReturnFromGosubType ? walk.gosubs.back() : MenuWordOf(entry.data) + ".MNU";
  if (!dos::FileExists(walk.drives, target)) return 0;
  MenuDocument menu;
  TextScreen textScreen;
  if (int error = ReadMenu(walk.drives, target, menu, textScreen)) {
    walk.unreadable = target;
    return error;
  }
  if (entry.type == GosubNewMenuType) walk.gosubs.push_back(walk.fileName);
  if (entry.type == ClearGosubAndGotoType) walk.gosubs.clear();
  if (entry.type == ReturnFromGosubType) walk.gosubs.pop_back();
  walk.fileName = target;
  walk.menu = menu;
  walk.textScreen = textScreen;
  walk.kit.screen.ClearWindow();
  walk.kit.screen.NewLine();
  walk.kit.screen.NewLine();
  return 0;
}

// What a command other than navigation would do, instead of doing it;
// the key that ends the description, as typed.
uint8_t Describe(kit::Kit& kit, const MenuEntry& entry) {
  kit::Screen& screen = kit.screen;
  screen.NewLine();
  screen.Write("Type : " + std::string(CommandTypeName(entry.type)));
  screen.NewLine();
  screen.Write("Data : " + entry.data);
  screen.NewLine();
  screen.Write("Security : " + std::to_string(entry.security));
  screen.NewLine();
  screen.Write("[Press any key] :");
  uint8_t key = WaitForCallerKey(kit).ch;
  screen.NewLine();
  screen.NewLine();
  return key;
}

// Automatic navigation reads no key; Esc (or the right button) typed
// meanwhile leaves the walk. Other keys are dropped.
bool EscTypedMeanwhile(kit::Kit& kit) {
  bool esc = false;
  while (kit::KeyPressed(kit))
    if (kit::ReadKey(kit) == kit::Char(kit::ch::Esc)) esc = true;
  if (kit.mouse.present && kit.mouse.TakePresses(kit::MouseButton::Right) > 0) esc = true;
  return esc;
}

dos::DosError RunWalk(Walk& walk) {
  int automaticSteps = 0;
  for (;;) {
    MenuScreenResult shown = ShowMenuScreen(walk.kit, walk.drives, walk.bbs.textPath, walk.menu, walk.textScreen,
                                            walk.level, walk.extension);
    const uint8_t key = kit::UpCase437(shown.key);
    walk.kit.screen.NewLine();
    if (key == kit::ch::Esc) return 0;
    int chosen = shown.autoNavigationEntry;
    if (chosen != 0) {
      if (++automaticSteps > MaxAutomaticSteps) {
        ShowMessage(walk.kit, "50 automatic menu commands in a row without a key: the walk stops");
        return 0;
      }
    } else {
      automaticSteps = 0;
      chosen = EntryOfKey(walk.menu, key, walk.level);
    }
    if (chosen == 0) continue;
    const MenuEntry entry = walk.menu.Entry(chosen);  // a copy: navigating replaces the menu
    if (IsNavigationType(entry.type)) {
      if (int error = Navigate(walk, entry)) return error;
    } else if (entry.type <= LastDescribedType) {
      if (Describe(walk.kit, entry) == kit::ch::Esc || entry.type == LogoffType) return 0;
    }
    if (automaticSteps > 0 && EscTypedMeanwhile(walk.kit)) return 0;
  }
}

}  // namespace

WalkFailure SimulateBbs(kit::Kit& kit, dos::Drives& drives, const BbsSetup& bbs, std::string_view firstMenu,
                        uint16_t level, std::string_view extension) {
  Walk walk{kit, drives, bbs, level, extension, {}, {}, dos::ForceExtension(firstMenu, "MNU"), {}, {}};
  int error = 0;
  {
    kit::ModalScope screen(kit, kit::PlainWindow(kit::WholeScreen, 0x0F));
    SetCursorLines(kit, 6, 7);
    // A menu directory that is not there leaves the walk where we are; it
    // only reads, and a first menu not found there shows nothing.
    dos::IgnoreError(ChangeDirectory(drives, bbs.menuPath));
    if (dos::FileExists(drives, walk.fileName)) {
      error = ReadMenu(drives, walk.fileName, walk.menu, walk.textScreen);
      if (error != 0) walk.unreadable = walk.fileName;
      if (error == 0) error = RunWalk(walk);
    }
  }
  SetCursorLines(kit, 32, 0);
  return WalkFailure{error, error == 0 ? std::string() : walk.unreadable};
}

}  // namespace kestrel
