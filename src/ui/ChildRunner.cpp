#include "ui/ChildRunner.h"

#include "app/App.h"
#include "dos/ChildProgram.h"

namespace kestrel {

int RunChild(App& app, std::string_view commandLine) {
  app.kit.Present();
  app.kit.backend.Suspend();
  int status = dos::RunChildProgram(app.drives, commandLine);
  app.kit.backend.Resume();
  return status;
}

}  // namespace kestrel
