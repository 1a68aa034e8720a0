// The colours of the text written next and the cursor's shape, set with
// the numbers DOS programs used for them.
#pragma once

namespace kit {

class Kit;

// Colour numbers 0-15; the background takes only the dark eight.
void SetTextColours(Kit& kit, int foreground, int background);
// First line 32 hides the cursor; 6 and 7 give the normal one.
void SetCursorLines(Kit& kit, int first, int last);

}  // namespace kit
