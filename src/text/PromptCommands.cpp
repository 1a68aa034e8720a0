/*
 * Edits the prompt text and its colours in the menu header, clearing the saved mark so that the
 * change counts as unsaved.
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

void EditPromptLine(kit::Kit& kit, MenuDocument& document) {
  // "Command : " ends in a blank that the BBS shows before the answer.
  std::string answer = InputLine(kit, true, 39, 7, 35, "Prompt", document.header.prompt,
                                 InputStyle{.upper = false, .trim = false});
  document.saved = false;
  // CancelText is the answer that stands for Esc; anything else, an empty prompt included,
  // replaces the old one.
  if (answer != CancelText) document.header.prompt = answer.substr(0, PromptLength);
}

void EditPromptColours(kit::Kit& kit, MenuDocument& document) {
  MenuHeader& header = document.header;
  // The chooser works on this copy, so the header changes after acceptance alone.
  ColourPair pair{header.promptForeground, header.promptBackground};
  if (!ChooseColour(kit, ColourMode::Prompt, pair)) return;
  header.promptForeground = pair.foreground;
  header.promptBackground = pair.background;
  document.saved = false;
}

}  // namespace kestrel
