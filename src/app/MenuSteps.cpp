/*
 * Hands the app's one history, document and text screen together to the history functions for
 * callers.
 */
#include "app/MenuSteps.h"

#include "app/App.h"

namespace kestrel {

void AsOneStep(App& app, const std::function<void()>& change) {
  RunAsOneStep(app.history, app.document, app.textScreen, change);
}

void StartMenuHistory(App& app) { StartHistory(app.history, app.document, app.textScreen); }

}  // namespace kestrel
