// Changes made to the open menu in a test's set-up, through its one door.
#pragma once

#include <functional>
#include <utility>

#include "menu/OpenMenu.h"

namespace testing_support {

using MenuSetUp = std::function<void(kestrel::MenuDocument&, kestrel::TextScreen&)>;

// A change as the sysop makes one: a step of history, and the menu unsaved.
inline void EditMenu(kestrel::OpenMenu& menu, const MenuSetUp& change) {
  menu.Change([&](kestrel::MenuDocument& document, kestrel::TextScreen& text) {
    change(document, text);
    return true;
  });
}

// The menu as if it had just come in from its file like this: saved, with
// nothing to undo.
inline void LoadMenuAs(kestrel::OpenMenu& menu, const MenuSetUp& setUp) {
  kestrel::IncomingMenu incoming;
  incoming.document = menu.Document();
  kestrel::TextScreen text = menu.Text();
  setUp(incoming.document, text);
  incoming.lines = text.lines;
  incoming.path = menu.FilePath();
  incoming.identity = menu.FileIdentity();
  menu.Open(std::move(incoming));
  // The remembered file names are no part of the history.
  menu.Change([&](kestrel::MenuDocument&, kestrel::TextScreen& now) {
    now.textFileName = text.textFileName;
    now.colourFileName = text.colourFileName;
    return false;
  });
}

}  // namespace testing_support
