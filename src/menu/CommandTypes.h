// The catalogue of the 56 command types a menu entry can carry: the name
// the grid and the listings show, the kind of parameter its data holds and
// the prompt that asks for that parameter.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace kestrel {

constexpr int CommandTypeCount = 56;  // types 0 to 55
constexpr int CommandNameLength = 23;
constexpr int DataKindCount = 13;     // kinds 0 to 12; 0 takes no parameter
constexpr int MaxDataPromptLength = 30;

// The types and data kinds that Kestrel treats in their own way.
constexpr uint8_t TextLineType = 0, GotoNewMenuType = 1, GosubNewMenuType = 2, ReturnFromGosubType = 3,
                  ClearGosubAndGotoType = 4, DisplayFileType = 5, LogoffType = 9, TextFileDisplayType = 39,
                  HotKeysDisplayType = 40, DisplayAndWaitType = 45;
constexpr uint8_t LastKnownType = CommandTypeCount - 1;
constexpr int FilePathKind = 2, MessageBoardKind = 3, DisplayFileKind = 5, QuestionnaireKind = 7;

struct CommandType {
  std::string_view name;  // exactly CommandNameLength characters, blank padded
  uint8_t dataKind;
};

extern const std::array<CommandType, CommandTypeCount> CommandTypeTable;
extern const std::array<std::string_view, DataKindCount> DataPromptTable;

// The 23-character name of a type 0 to 55; empty for a type without a row
// (56 to 253 and the empty slot 254), which callers show by number.
std::string_view CommandTypeName(int type);
// The data kind of a type 0 to 55; 0 for a type without a row.
int DataKindOf(int type);
// The prompt of a data kind 1 to 12; empty for kind 0 and unknown kinds.
std::string_view DataPromptOf(int kind);

}  // namespace kestrel
