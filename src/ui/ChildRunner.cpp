/*
 * Presents the screen, suspends the terminal backend while the child runs, then resumes it and
 * returns the child's status.
 */
#include "ui/ChildRunner.h"

#include "dos/ChildProgram.h"
#include "kit/Kit.h"

namespace kestrel {

int RunChild(kit::Kit& kit, const dos::Drives& drives, std::string_view commandLine) {
  kit.Present();
  kit.backend.Suspend();
  int status = dos::RunChildProgram(drives, commandLine);
  kit.backend.Resume();
  return status;
}

}  // namespace kestrel
