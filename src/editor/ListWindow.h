// The framed window that Kestrel's own lists run in (the pick lists, the
// menu check's findings): the text cursor hidden while it is open; on
// closing the cursor back as it was, the pointer free of the window and
// the click that ended the list kept from what lies beneath.
#pragma once

#include <cstdint>
#include <string>

#include "kit/Kit.h"

namespace kestrel {

struct ListWindow {
  kit::CursorShape cursor;  // as it was before the list opened
};

// A single frame, title and frame in frameAttr, the inside in bodyAttr.
ListWindow OpenListWindow(kit::Kit& kit, kit::Rect outer, uint8_t frameAttr, uint8_t bodyAttr,
                          const std::string& title);
void CloseListWindow(kit::Kit& kit, const ListWindow& window);

}  // namespace kestrel
