// KESTREL.CTL on disk.
#pragma once

namespace kestrel {

struct App;

// Reads KESTREL.CTL from the current directory into app.settings and sets
// the working switches from it (backupMode, manualMode and the grid's
// flagsEditMode; only an uppercase 'Y' is on). 0, or with nothing changed
// the DOS error number: 2 when the file is missing, 100 when it is shorter
// than one record. A longer file is read by its first record.
int ReadSettingsFile(App& app);

// Writes app.settings as KESTREL.CTL in the home directory, replacing the
// old file only once the new one is complete. A failure ends Kestrel with
// its error number.
void WriteSettings(App& app);

}  // namespace kestrel
