// Kestrel's own scrolling pick list: a framed window of items, chosen with
// the keys or the mouse, or left with a text typed in its place.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace kit {
class Kit;
}

namespace kestrel {

constexpr int PickListSize = 200;
constexpr int PickCancelled = 255;

struct PickItem {
  std::string text;  // up to 40 characters
  uint8_t code = 0;
};

struct PickList {
  std::array<PickItem, PickListSize + 1> items;  // items[1..count]
  int count = 0;
};

struct PickResult {
  int code = PickCancelled;  // of the item chosen, or highlighted when a text was typed
  std::string typed;         // empty unless a text was typed
};

// Shows the list with the initial item current (item 1 when beyond the
// list) in a window of the given list width and height, centred on the
// screen as the pickers have it, and lets the user choose.
PickResult ListPicker(kit::Kit& kit, const PickList& list, std::string_view title, int initial, int width,
                      int height);

}  // namespace kestrel
