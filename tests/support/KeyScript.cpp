/*
 * Walks the notation once from left to right and queues console events and checks as it goes; the
 * program meets them later, when it asks the console for input. A token is looked up whole among
 * the named keys first, then tried as an Alt letter, then by its first word. One that matches
 * nothing throws, with what came before it already queued.
 */
#include "support/KeyScript.h"

#include <map>
#include <sstream>
#include <stdexcept>
#include <string>

namespace testing_support {

namespace {

const std::map<std::string, kit::Key>& NamedKeys() {
  using namespace kit;
  static const std::map<std::string, Key> keys = {
      {"CR", Char(ch::Enter)},     {"ESC", Char(ch::Esc)},       {"BS", Char(ch::Backspace)},
      {"TAB", Char(ch::Tab)},      {"^Y", Char(25)},             {"L", Ext(scan::Left)},
      {"R", Ext(scan::Right)},     {"U", Ext(scan::Up)},         {"D", Ext(scan::Down)},
      {"H", Ext(scan::Home)},      {"E", Ext(scan::End)},        {"PGUP", Ext(scan::PgUp)},
      {"PGDN", Ext(scan::PgDn)},   {"INS", Ext(scan::Ins)},      {"DEL", Ext(scan::Del)},
      {"^L", Ext(scan::CtrlLeft)}, {"^R", Ext(scan::CtrlRight)}, {"F1", Ext(scan::F1)},
      {"F2", Ext(scan::F2)},       {"F3", Ext(scan::F3)},        {"F4", Ext(scan::F4)},
      {"F5", Ext(scan::F5)},       {"F6", Ext(scan::F6)},        {"F7", Ext(scan::F7)},
      {"ALT-F10", Ext(scan::AltF10)},
  };
  return keys;
}

}  // namespace

void ScriptKeys(ScriptedConsole& console, std::string_view keys, const std::function<void()>& check) {
  for (size_t i = 0; i < keys.size(); ++i) {
    size_t end = keys[i] == '<' ? keys.find('>', i) : std::string_view::npos;
    // A '<' with no '>' after it is typed as itself, and so is the empty pair: <> queues '<' now
    // and '>' on the next turn.
    if (end == std::string_view::npos || end == i + 1) {
      console.Type(keys.substr(i, 1));
      continue;
    }
    std::string token(keys.substr(i + 1, end - i - 1));
    i = end;
    std::istringstream words(token);
    std::string word;
    int col = 0, row = 0;
    // <CLICK 10 5> gives the word CLICK, col 10 and row 5; numbers left out stay 0.
    words >> word >> col >> row;
    if (auto named = NamedKeys().find(token); named != NamedKeys().end()) {
      console.Key(named->second);
    } else if (token.size() == 5 && token.rfind("ALT-", 0) == 0) {
      // ALT-X has five characters with its letter at index 4; ALT-F10 has seven and is found among
      // the named keys.
      console.Ext(kit::AltLetterScan(token[4]));
    } else if (word == "CLICK") {
      console.Click(col, row);
    } else if (word == "RCLICK") {
      console.Click(col, row, kit::MouseButton::Right);
    } else if (word == "PRESS") {
      console.MousePress(col, row);
    } else if (word == "MOVE") {
      console.MouseMove(col, row);
    } else if (word == "RELEASE") {
      console.MouseRelease(col, row);
    } else if (word == "CHECK" && check) {
      console.Then(check);
    } else {
      throw std::invalid_argument("unknown key in script: <" + token + ">");
    }
  }
}

}  // namespace testing_support
