// A whole App over a fresh demo BBS, for tests of code that takes the App:
// a scripted console, the kit, drives with C: at the BBS root and the
// current directory in its home (C:\RA).
#pragma once

#include "app/App.h"
#include "kit/Kit.h"
#include "support/ScriptedConsole.h"
#include "support/TempBbs.h"

namespace testing_support {

struct DemoApp {
  TempBbs bbs;
  ScriptedConsole console;
  kit::Kit kit{console};
  dos::Drives drives = bbs.MakeDrives();
  kestrel::App app{kit, drives};

  DemoApp() { app.state.homeDirectory = drives.CurrentDirectory(); }
};

}  // namespace testing_support
