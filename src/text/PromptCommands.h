// The Prompt menu: the prompt the BBS shows after the menu's text, and its
// colours, both kept in the menu's header record.
#pragma once

namespace kit {
class Kit;
}

namespace kestrel {

struct MenuHeader;

// Edits the prompt as typed (blanks around it kept, no capitals forced),
// at most 75 characters. True: it counts as a change of the menu, also
// after Esc.
bool EditPromptLine(kit::Kit& kit, MenuHeader& header);
// The prompt colours through the colour chooser; Esc changes nothing.
// True when a colour was chosen, which counts as a change.
bool EditPromptColours(kit::Kit& kit, MenuHeader& header);

}  // namespace kestrel
