// Moving the menu between its .MNU file and the document (with the text
// screen), and the values of a new menu.
#pragma once

#include <string>

namespace kestrel {

struct App;

// Reads the file named by the document's fileName, relative to the current
// DOS directory: the header and up to 50 entries (later records and a
// final part-record are not read), then the display texts into the text
// screen. Slots after the entry count become free, keeping their colours.
// A file without one whole record reads as a new empty menu. A failure
// ends Kestrel with its error number.
void ReadMenuFile(App& app);

// Folds the text screen back into the entries and writes the header and
// entries 1 to entryCount to the named file in the menu directory (the
// current directory when that cannot be entered). The old file is replaced
// only once the new one is complete. 0, or the DOS error number: a failed
// save does not end Kestrel; the caller reports it.
int WriteMenuFile(App& app, const std::string& name);

// The new-menu values: no entries, free slots in 7 on 0, the header's
// prompt "Command : ", empty text lines and text file names, the grid on
// row 1. fileName and saved are the caller's.
void ClearMenu(App& app);

}  // namespace kestrel
