// The two small modal windows nearly every command asks through: a
// one-line question answered by one key, and a one-line input field; and
// the message window that waits for a key or a click.
#pragma once

#include <string>
#include <string_view>

#include "kit/ModalScope.h"

namespace kit {
class Kit;
}

namespace kestrel {

// What InputLine gives back when it is left with Esc.
inline const std::string CancelText = "\x1b";
inline bool IsCancelled(std::string_view answer) { return answer.find('\x1b') != std::string_view::npos; }

// The yes/no answers with Esc, and without it.
constexpr std::string_view YesNoEsc = "YyNn\x1b";
constexpr std::string_view YesNo = "YyNn";
inline bool IsYes(char answer) { return answer == 'Y' || answer == 'y'; }

enum class ChoiceStyle { Standard, Blue };

// Asks question in a window at (x, y) and waits for one of keys; returns
// that character as typed. A window that would pass column 80 moves left.
char AskChoice(kit::Kit& kit, int x, int y, std::string_view question, std::string_view keys,
               ChoiceStyle style = ChoiceStyle::Standard);

// How the typed text is taken: file names are typed in capitals; the
// prompt line keeps its surrounding blanks.
struct InputStyle {
  bool upper = false;
  bool trim = true;
};
constexpr InputStyle FileNameInput{.upper = true};

// A framed window at (x, y) holding one field of the given visible width;
// returns the edited text (at most 75 characters) or CancelText.
std::string InputLine(kit::Kit& kit, int x, int y, int width, std::string_view title, std::string_view initial,
                      InputStyle style = {});

// The same, with the window kept open under what the caller asks next,
// until `window` closes.
struct KeptInputLine {
  kit::ModalScope window;
  std::string text;
};
KeptInputLine InputLineKeptOpen(kit::Kit& kit, int x, int y, int width, std::string_view title,
                                std::string_view initial, InputStyle style = {});

// A one-line message in a window over the middle of the screen, until a
// key or a click.
void ShowMessage(kit::Kit& kit, std::string_view text);
// "TOP.MNU: Error Code : 5 (access denied)", where a failure must not end
// Kestrel: the file it concerns, the number and its meaning.
void ShowFileError(kit::Kit& kit, std::string_view file, int errorNumber);

}  // namespace kestrel
