/*
 * Makes a help picture in two steps, parsing its source and then filling its key lists from the
 * same binding tables the editors use, so that a changed binding changes the help with it.
 */
#include "editor/HelpPages.h"

#include "editor/GridEditorBindings.h"
#include "help/HelpScreens.h"
#include "text/TextEditorBindings.h"

namespace kestrel {

std::vector<KeyHelp> HelpPageKeys(int number) {
  if (number == GridHelpScreen) return KeyHelpOf(GridEditorBindings);
  if (number == TextHelpScreen) return KeyHelpOf(TextEditorBindings);
  return {};
}

std::optional<kit::Screen::CellArray> MakeHelpPage(int number, std::string_view source, std::string& error) {
  std::optional<HelpPicture> picture = ParseHelpPicture(source, error);
  if (!picture) return std::nullopt;
  if (!FillKeyLists(picture->cells, picture->lists, HelpPageKeys(number), error)) return std::nullopt;
  return picture->cells;
}

}  // namespace kestrel
