// The board and path pickers: the data of a message-board or file-area
// command chosen from the lists of MESSAGES.RA and FILES.RA. Each turns the
// data into the item to start on and the choice back into data; false
// (data unchanged) when the list was left with Esc.
#pragma once

#include <string>

#include "config/BbsConfig.h"
#include "menu/MenuRecord.h"

namespace kit {
class Kit;
}

namespace kestrel {

// "12 /X" starts on board 12; choosing board 7 gives "7 /X": what followed
// the board designation stays. "/M" is the variable board.
bool ChooseBoard(kit::Kit& kit, const BoardList& boards, std::string& data);
// An area is stored by its number; "/F" is the variable area; "Other"
// keeps the data as it is.
bool ChoosePath(kit::Kit& kit, const FileAreaList& areas, std::string& data);

}  // namespace kestrel
