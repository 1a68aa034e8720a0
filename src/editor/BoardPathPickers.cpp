/*
 * Turns a command's data into the item a list opens on, and what the sysop picks or types back
 * into data. Both pickers copy the configured list into a PickList, look up the starting item by
 * its code and run ListPicker. On PickCancelled they return before data is written.
 */
#include "editor/BoardPathPickers.h"

#include <algorithm>

#include "dos/AsciiCase.h"
#include "editor/ListPicker.h"
#include "editor/TextNumber.h"

namespace kestrel {

namespace {

constexpr uint8_t VariableCode = 254;  // "/M (variable)", "/F (variable)"
constexpr uint8_t OtherCode = 253;     // the path picker's "Other"
constexpr int PickerWidth = 40, PickerHeight = 10;

// Items count from 1, as the entries do; entries past PickListSize are left out and cannot be
// picked.
PickList ListOf(const BoardList& boards) {
  PickList list;
  list.count = std::min(boards.count, PickListSize);
  for (int i = 1; i <= list.count; ++i) list.items[i] = {boards.entries[i].name, boards.entries[i].number};
  return list;
}

PickList ListOf(const FileAreaList& areas) {
  PickList list;
  list.count = std::min(areas.count, PickListSize);
  for (int i = 1; i <= list.count; ++i) list.items[i] = {areas.entries[i].path, areas.entries[i].number};
  return list;
}

// Item 1 is the answer when no item has the code, so a number missing from the list still gives a
// start.
int FirstWithCode(const PickList& list, long code) {
  for (int i = 1; i <= list.count; ++i)
    if (list.items[i].code == code) return i;
  return 1;
}

std::string Cut(std::string data) {
  if (data.size() > MaxDataLength) data.resize(MaxDataLength);
  return data;
}

}  // namespace

bool ChooseBoard(kit::Kit& kit, const BoardList& boards, std::string& data) {
  long wanted = 0;
  std::string suffix;
  if (dos::AsciiUpper(std::string_view(data).substr(0, 2)) == "/M") {
    wanted = VariableCode;
    suffix = data.substr(2);
  } else {
    TextNumber number = ReadNumber(data);
    wanted = number.value;
    suffix = data.substr(number.stop);
  }
  PickList list = ListOf(boards);
  PickResult result = ListPicker(kit, list, "Choose Board", FirstWithCode(list, wanted), PickerWidth, PickerHeight);
  if (result.code == PickCancelled) return false;
  // Typed text wins over the item's code, and the old suffix goes behind it too. Cut shortens the
  // joined text at its end, so the suffix is what suffers first.
  if (!result.typed.empty())
    data = Cut(result.typed + suffix);
  else if (result.code == VariableCode)
    data = Cut("/M" + suffix);
  else
    data = Cut(std::to_string(result.code) + suffix);
  return true;
}

bool ChoosePath(kit::Kit& kit, const FileAreaList& areas, std::string& data) {
  PickList list = ListOf(areas);
  int initial = 1;
  TextNumber number = ReadNumber(data);
  if (dos::AsciiUpper(std::string_view(data).substr(0, 2)) == "/F") {
    initial = FirstWithCode(list, VariableCode);
  } else if (!number.whole) {
    std::string wanted = dos::AsciiUpper(data);
    // Counting down leaves the first of several equal paths as the start.
    for (int i = list.count; i >= 1; --i)
      if (list.items[i].text == wanted) initial = i;
  } else {
    // A number outside 1 to PickListSize is looked up as area 1: data "0" starts where "1" would.
    long n = number.value < 1 || number.value > PickListSize ? 1 : number.value;
    initial = FirstWithCode(list, n);
  }
  PickResult result = ListPicker(kit, list, "Choose Path", initial, PickerWidth, PickerHeight);
  if (result.code == PickCancelled) return false;
  // Here typed text replaces the data whole, with no suffix kept. "Other" writes nothing but still
  // returns true.
  if (!result.typed.empty())
    data = Cut(result.typed);
  else if (result.code == VariableCode)
    data = "/F";
  else if (result.code != OtherCode)
    data = std::to_string(result.code);
  return true;
}

}  // namespace kestrel
