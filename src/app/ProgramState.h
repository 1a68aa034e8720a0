// Program-wide state that no single part of Kestrel owns.
#pragma once

#include <cstdint>
#include <string>

namespace kestrel {

struct ProgramState {
  std::string homeDirectory;  // DOS path, the current directory at start
  bool monochrome = false;
  uint16_t simulationLevel = 64000;
  bool quitRequested = false;
  uint16_t currentCommand = 255;  // 255: the first turn opens the grid editor
};

}  // namespace kestrel
