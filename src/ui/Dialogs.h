// The two small modal windows nearly every command asks through: a
// one-line question answered by one key, and a one-line input field.
#pragma once

#include <string>
#include <string_view>

namespace kestrel {

struct App;

// What InputLine gives back when it is left with Esc.
inline const std::string CancelText = "\x1b";
inline bool IsCancelled(std::string_view answer) { return answer.find('\x1b') != std::string_view::npos; }

enum class ChoiceStyle { Standard, Blue };

// Asks question in a window at (x, y) and waits for one of keys; returns
// that character as typed. A window that would pass column 80 moves left.
char AskChoice(App& app, int x, int y, std::string_view question, std::string_view keys,
               ChoiceStyle style = ChoiceStyle::Standard);

// A framed window at (x, y) holding one field of the given visible width;
// returns the edited text (at most 75 characters) or CancelText. With
// closeAfter false the window stays open for the caller to erase.
std::string InputLine(App& app, bool closeAfter, int x, int y, int width, std::string_view title,
                      std::string_view initial);

// InputLine with letters turned to upper case as they are typed, for names
// of files.
std::string InputFileName(App& app, bool closeAfter, int x, int y, int width, std::string_view title,
                          std::string_view initial);

// Shows "Error Code : " and the number in a window and waits for a key or a
// click; used where a failed save must not end Kestrel.
void ShowErrorCode(App& app, int errorNumber);

}  // namespace kestrel
