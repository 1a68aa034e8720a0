// An App over a scripted console and default drives, for tests that need
// no BBS on disk.
#pragma once

#include <memory>
#include <optional>

#include "app/App.h"
#include "dos/Drives.h"
#include "kit/Cp437.h"
#include "kit/Kit.h"
#include "support/ScriptedConsole.h"

namespace testing_support {

struct BareApp {
  ScriptedConsole console;
  dos::Drives drives;
  std::unique_ptr<kit::Kit> kit;
  std::unique_ptr<kestrel::App> app;
  std::optional<kestrel::Grid> grid;

  explicit BareApp(bool mouse = false, bool mono = false) {
    console.mouse = mouse;
    console.mono = mono;
    kit = std::make_unique<kit::Kit>(console);
    app = std::make_unique<kestrel::App>(*kit, drives);
  }
  kit::Screen& Screen() { return kit->screen; }
  // The grid over the app, for the calls that move its view.
  kestrel::Grid& G() { return grid.emplace(kestrel::GridOf(*app)); }
  // A row of the screen as UTF-8, for readable comparisons.
  std::string Row(int row) { return kit::Cp437ToUtf8(kit->screen.RowText(row)); }
  std::string Text(int col, int row, int length) { return kit::Cp437ToUtf8(kit->screen.Text(col, row, length)); }
};

}  // namespace testing_support
