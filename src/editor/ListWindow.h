// The framed window that Kestrel's own lists run in (the pick lists, the
// menu check's findings): the text cursor hidden while it is open; on
// closing the cursor back as it was, the pointer free of the window and
// the click that ended the list kept from what lies beneath.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "kit/ModalScope.h"

namespace kestrel {

// A single frame, title and frame in frameAttr, the inside in bodyAttr;
// the pointer kept in `confine` while the list is open, when given. The
// window stays open while the scope given back does.
kit::ModalScope OpenListWindow(kit::Kit& kit, kit::Rect outer, uint8_t frameAttr, uint8_t bodyAttr,
                               const std::string& title, std::optional<kit::Rect> confine = std::nullopt);

}  // namespace kestrel
