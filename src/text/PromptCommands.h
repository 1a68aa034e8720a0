// The Prompt menu: the prompt the BBS shows after the menu's text, and its
// colours, both kept in the menu's header record.
#pragma once

namespace kit {
class Kit;
}

namespace kestrel {

struct MenuDocument;

// Edits the prompt as typed (blanks around it kept, no capitals forced),
// at most 75 characters. Marks the menu changed, also after Esc.
void EditPromptLine(kit::Kit& kit, MenuDocument& document);
// The prompt colours through the colour chooser; Esc changes nothing.
void EditPromptColours(kit::Kit& kit, MenuDocument& document);

}  // namespace kestrel
