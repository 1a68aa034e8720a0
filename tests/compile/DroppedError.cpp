// Compiled once per case by DroppedError.cmake: each case drops an error
// result and must fail the build; case 0 uses every one and must compile.
#include <string>

#include "dos/Drives.h"
#include "dos/Errors.h"
#include "dos/File.h"

void Case(dos::Drives& drives, dos::File& file) {
#if CASE == 0
  if (dos::DosError error = dos::DeleteFile(drives, "C:\\OLD.MNU")) (void)error.Meaning();
  int code = file.Close();
  (void)code;
  dos::IgnoreError(drives.ChangeDirectory("C:\\"));  // dropped on purpose
  if (dos::ChangeDirectory(drives, "") != dos::Ok) return;
#elif CASE == 1
  dos::DeleteFile(drives, "C:\\OLD.MNU");
#elif CASE == 2
  file.Close();
#elif CASE == 3
  drives.ChangeDirectory("C:\\");
#elif CASE == 4
  dos::ChangeDirectory(drives, "");
#endif
}
