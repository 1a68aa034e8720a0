// Kestrel over a scripted console in a temporary demo BBS: the fixture of
// the tests that run the whole program from its start.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/App.h"
#include "dos/Drives.h"
#include "kit/Kit.h"
#include "support/ScriptedConsole.h"
#include "support/TempBbs.h"

namespace testing_support {

class BbsApp : public TempBbs {
 public:
  ScriptedConsole console;
  dos::Drives drives;
  std::unique_ptr<kit::Kit> kit;
  std::unique_ptr<kestrel::App> app;

  // Makes the kit and the App (after the console's mouse and mono are
  // set). C: is left for the configuration to map, as on a real start.
  kestrel::App& Create();
  // Runs Kestrel to its end; the exit status.
  int Run(const std::vector<std::string>& parameters = {});

  std::string Row(int row) const;  // a screen row as UTF-8
  std::string Text(int col, int row, int length) const;

  // The script: keys in the notation of KeyScript, and checks between them.
  void Keys(std::string_view keys);
  void Check(std::function<void()> check);
  bool Shows(const std::string& text) const;  // anywhere on the screen
};

}  // namespace testing_support
