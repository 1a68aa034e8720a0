// Small questions tests ask of the screen and the menus.
#pragma once

#include <string>

#include "kit/Cp437.h"
#include "kit/PullDownMenu.h"
#include "kit/Screen.h"

namespace testing_support {

// Whether any row shows the text (UTF-8, glyphs as the terminal shows them).
inline bool ScreenHas(const kit::Screen& screen, const std::string& text) {
  for (int row = 1; row <= kit::ScreenRows; ++row)
    if (kit::Cp437ToUtf8(screen.RowText(row)).find(text) != std::string::npos) return true;
  return false;
}

// The label of the item with a code, searched through every level.
inline std::string LabelOf(const kit::PullDownMenu& menu, int code) {
  for (int level = 0; level < menu.LevelCount(); ++level)
    for (const kit::MenuItem& item : menu.Level(level).items)
      if (item.code == code) return item.label;
  return "";
}

}  // namespace testing_support
