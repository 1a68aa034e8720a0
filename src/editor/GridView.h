// The command grid's view state; it lives for the whole run.
#pragma once

#include <cstdint>

namespace kestrel {

struct GridView {
  int16_t topRow = 1;
  int16_t currentRow = 1;
  uint8_t currentColumn = 1;  // 1 Type, 2 Data, 3 Key, 4 Sec, 5 Flags
  bool flagsEditMode = true;
  int16_t lastDrawnTop = -1;
  bool forceRedraw = false;
};

}  // namespace kestrel
