/*
 * Edits the simulation level in a small framed window whose place depends on the command. The
 * level is shared program state, so an accepted value is what the next question starts from.
 */
#include "app/SecurityLevel.h"

#include "app/App.h"
#include "kit/FieldEditor.h"
#include "kit/ModalScope.h"

namespace kestrel {

namespace {

struct LevelWindow {
  CommandCode code;
  kit::Rect window;
  int fieldCol, fieldRow, fieldLength;
};

// The field lies inside its frame: in the first entry the frame spans rows 9 to 11 and the field
// is on row 10.
constexpr LevelWindow LevelWindows[] = {
    {CommandCode::SimulateTextAnsi, {39, 9, 54, 11}, 41, 10, 6},
    {CommandCode::SimulateTextAscii, {39, 10, 54, 12}, 41, 11, 6},
    {CommandCode::SimulateBbsAnsi, {27, 12, 42, 14}, 29, 13, 5},
    {CommandCode::SimulateBbsAscii, {27, 13, 42, 15}, 29, 14, 5},
};

}  // namespace

bool AskSecurityLevel(App& app, CommandCode code) {
  // A code that is not in the table gets the first window.
  const LevelWindow* place = &LevelWindows[0];
  for (const LevelWindow& w : LevelWindows)
    if (w.code == code) place = &w;

  kit::Kit& kit = app.kit;
  kit::ModalScope dialog(kit, kit::FramedWindow(place->window, 0x1E, 0x1E, 0x1E, " Sec. Level "),
                         {.text = kit::TextArea::WholeScreen});

  // A copy is edited, so Esc leaves the stored level as it was. The upper limit of 64000 fits the
  // uint16_t it is cast back to.
  long value = app.state.simulationLevel;
  bool accepted = kit::EditNumber(kit, place->fieldRow, place->fieldCol, "", place->fieldLength, 0,
                                  64000, value, kit::FieldColours{0x1F, 0x1F, 0x1F},
                                  kit::FieldOptions{.firstKeyReplaces = true, .cursorAtStart = true});
  if (accepted) app.state.simulationLevel = static_cast<uint16_t>(value);
  return accepted;
}

}  // namespace kestrel
