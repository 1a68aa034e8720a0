/*
 * Lets the sysop change the prompt text and the prompt colours in a menu's header through dialogs.
 */
#include "text/PromptCommands.h"

#include "kit/Kit.h"
#include "menu/MenuRecord.h"
#include "text/ColourChooser.h"
#include "ui/Dialogs.h"

namespace kestrel {

namespace {
constexpr size_t PromptLength = 75;
}

bool EditPromptLine(kit::Kit& kit, MenuHeader& header) {
  // "Command : " ends in a blank that the BBS shows before the answer.
  std::string answer =
      InputLine(kit, 39, 7, 35, "Prompt", header.prompt, InputStyle{.upper = false, .trim = false});
  // The cancel text is looked for in the whole answer, before the cut to 75 characters.
  if (answer != CancelText) header.prompt = answer.substr(0, PromptLength);
  return true;
}

bool EditPromptColours(kit::Kit& kit, MenuHeader& header) {
  // The chooser works on this copy, so a cancelled choice leaves the header alone.
  ColourPair pair{header.promptForeground, header.promptBackground};
  if (!ChooseColour(kit, ColourMode::Prompt, pair)) return false;
  header.promptForeground = pair.foreground;
  header.promptBackground = pair.background;
  return true;
}

}  // namespace kestrel
