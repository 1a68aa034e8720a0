// Compiled once per case by DroppedError.cmake: each case drops an error
// result and must fail the build; case 0 uses every one and must compile.
#include <string>

#include "config/ReadBbsConfiguration.h"
#include "dos/Drives.h"
#include "dos/Errors.h"
#include "dos/File.h"
#include "menu/MenuFile.h"

void Case(dos::Drives& drives, dos::File& file, kestrel::BbsConfiguration& configuration,
          kestrel::MenuDocument& menu) {
#if CASE == 0
  if (dos::DosError error = dos::DeleteFile(drives, "C:\\OLD.MNU")) (void)error.Meaning();
  int code = file.Close();
  (void)code;
  dos::IgnoreError(drives.ChangeDirectory("C:\\"));  // dropped on purpose
  if (dos::ChangeDirectory(drives, "") != dos::Ok) return;
  if (!kestrel::ReadBbsConfiguration(drives, configuration).Ok()) return;
  if (dos::DosError error = kestrel::ReadMenuFile(drives, "TOP.MNU", menu)) throw error.Code();
#elif CASE == 1
  dos::DeleteFile(drives, "C:\\OLD.MNU");
#elif CASE == 2
  file.Close();
#elif CASE == 3
  drives.ChangeDirectory("C:\\");
#elif CASE == 4
  dos::ChangeDirectory(drives, "");
#elif CASE == 5
  kestrel::ReadBbsConfiguration(drives, configuration);  // an outcome that carries one
#elif CASE == 6
  kestrel::ReadMenuFile(drives, "TOP.MNU", menu);
#endif
}
