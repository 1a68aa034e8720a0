// Program-wide state that no single part of Kestrel owns.
#pragma once

#include <cstdint>
#include <string>

#include "app/CommandCode.h"

namespace kestrel {

struct ProgramState {
  std::string homeDirectory;  // DOS path, the current directory at start
  uint16_t simulationLevel = 64000;
  bool quitRequested = false;
  CommandCode currentCommand = CommandCode::Start;  // the first turn opens the grid editor
};

}  // namespace kestrel
