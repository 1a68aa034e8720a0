// What the menu checks know of the BBS: its configuration as start-up
// reads it, where it lives and where its callers start.
#pragma once

#include <string>

#include "config/ReadBbsConfiguration.h"

namespace kestrel {

struct CheckSetup {
  BbsConfiguration bbs;
  std::string homeDirectory;  // where relative paths of file commands start
  std::string firstMenu;      // from the settings, without extension: "TOP"
};

// "TOP.MNU" for the first menu "top".
std::string FirstMenuFile(const CheckSetup& setup);

}  // namespace kestrel
