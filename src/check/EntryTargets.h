// What an entry's data names must be there: the menu of a Goto or Gosub,
// the display files, the message board, the file area or directory.
#pragma once

#include <vector>

#include "check/CheckSetup.h"
#include "check/Finding.h"
#include "check/MenuWeb.h"

namespace dos {
class Drives;
}

namespace kestrel {

void CheckEntryTargets(dos::Drives& drives, const CheckSetup& setup, MenuWeb& web, const WebMenu& menu,
                       std::vector<Finding>& findings);

}  // namespace kestrel
