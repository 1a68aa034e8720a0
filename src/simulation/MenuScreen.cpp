#include "simulation/MenuScreen.h"

#include <algorithm>
#include <string>

#include "kit/CharCase.h"
#include "kit/ColoursAndCursor.h"
#include "kit/Input.h"
#include "kit/Kit.h"
#include "simulation/CallerKey.h"
#include "text/TextViewer.h"

namespace kestrel {

namespace {

bool IsDisplayFileType(uint8_t type) { return type == 5 || type == 40; }

// A text line as the BBS writes it: "^" switches between the line's and
// the highlight colours and is not shown; a final ";" is not shown and
// keeps the next line on the same screen line.
void WriteTextLine(kit::Kit& kit, const TextLine& line, const MenuHeader& header) {
  const std::string& text = line.text;
  const bool joined = !text.empty() && text.back() == ';';
  const size_t shown = joined ? text.size() - 1 : text.size();
  bool highlighted = false;
  for (size_t i = 0; i < shown; ++i) {
    if (text[i] == '^') {
      highlighted = !highlighted;
      if (highlighted)
        SetTextColours(kit, header.highlightForeground, header.highlightBackground & 0xFF);
      else
        SetTextColours(kit, line.foreground, line.background);
      continue;
    }
    kit.screen.Write(std::string_view(&text[i], 1));
  }
  if (!joined) kit.screen.NewLine();
}

// The caller's answer at the prompt: the last of the keys typed so far.
uint8_t ReadPromptAnswer(kit::Kit& kit) {
  kit::Key key;
  do key = WaitForCallerKey(kit);
  while (key.Extended());
  while (kit::KeyPressed(kit)) {
    kit::Key later = kit::ReadKey(kit);
    if (!later.Extended()) key = later;
  }
  kit::DrainClicks(kit);
  return key.ch;
}

}  // namespace

MenuScreenResult DrawMenuScreen(kit::Kit& kit, dos::Drives& drives, std::string_view textPath,
                                const MenuDocument& menu, const TextScreen& textScreen, uint16_t level,
                                std::string_view extension) {
  MenuScreenResult result;
  const int lastLine = LastUsedLine(textScreen);
  const int rows = std::max<int>(lastLine, menu.entryCount);
  for (int i = 1; i <= rows && result.key == NoKey; ++i) {
    const TextLine& line = textScreen.Line(i);
    const MenuEntry& entry = menu.Entry(i);
    SetTextColours(kit, line.foreground, line.background);
    // Lines after the last entry belong to free slots: every caller sees them.
    const bool usable = i > menu.entryCount || entry.security <= level;
    if (i <= menu.entryCount && entry.hotKey == AutoHotKey && usable) {
      // An automatic command runs as the menu is shown; its own line never shows.
      if (IsDisplayFileType(entry.type)) {
        result.key = ViewTextFile(kit, drives, textPath, entry.data + std::string(extension));
      } else if (IsNavigationType(entry.type)) {
        result.autoNavigationEntry = i;
        break;
      }
    } else if (i <= lastLine && usable) {
      WriteTextLine(kit, line, menu.header);
    }
  }
  kit.screen.NewLine();
  if (result.autoNavigationEntry == 0 && result.key == NoKey) {
    SetTextColours(kit, menu.header.promptForeground, menu.header.promptBackground);
    kit.screen.Write(menu.header.prompt);
    result.prompted = true;
  }
  return result;
}

MenuScreenResult ShowMenuScreen(kit::Kit& kit, dos::Drives& drives, std::string_view textPath,
                                const MenuDocument& menu, const TextScreen& textScreen, uint16_t level,
                                std::string_view extension) {
  MenuScreenResult result = DrawMenuScreen(kit, drives, textPath, menu, textScreen, level, extension);
  if (result.prompted) {
    result.key = ReadPromptAnswer(kit);
    if (result.key != kit::ch::Esc) {
      const char echo = static_cast<char>(kit::UpCase437(result.key));
      kit.screen.Write(std::string_view(&echo, 1));
    }
  }
  return result;
}

}  // namespace kestrel
