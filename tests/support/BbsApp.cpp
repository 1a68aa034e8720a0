/*
 * Builds the kit and the App over the scripted console on first demand, runs the program to its
 * exit status and reads the screen back as UTF-8. Row, Text and Shows go through the kit, so
 * Create or Run must come before them.
 */
#include "support/BbsApp.h"

#include "app/Lifecycle.h"
#include "kit/Cp437.h"
#include "support/KeyScript.h"
#include "support/ScreenChecks.h"

namespace testing_support {

kestrel::App& BbsApp::Create() {
  // A second call keeps the App, so a test can call Create, change its state and then Run.
  if (!app) {
    drives = MakeDrives(false);
    kit = std::make_unique<kit::Kit>(console);
    app = std::make_unique<kestrel::App>(*kit, drives);
  }
  return *app;
}

int BbsApp::Run(const std::vector<std::string>& parameters) {
  Create();
  app->parameters = parameters;
  return kestrel::RunKestrel(*app);
}

std::string BbsApp::Row(int row) const { return kit::Cp437ToUtf8(kit->screen.RowText(row)); }

std::string BbsApp::Text(int col, int row, int length) const {
  return kit::Cp437ToUtf8(kit->screen.Text(col, row, length));
}

void BbsApp::Keys(std::string_view keys) { ScriptKeys(console, keys); }
void BbsApp::Check(std::function<void()> check) { console.Then(std::move(check)); }
bool BbsApp::Shows(const std::string& text) const { return ScreenHas(kit->screen, text); }

}  // namespace testing_support
