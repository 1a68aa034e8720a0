/*
 * Carries out the commands of the Global menu. A command's operation picks one row of screen texts
 * and a set of pointers into the caller's GlobalState; its action then edits, clears or uses what
 * they point to. Edits therefore stay in that state, and a later Go runs with them.
 * InitGlobalOperations has to fill the state before the first command. Only a Go whose run took
 * place gives back a summary.
 */
#include "global/GlobalCommands.h"

#include "global/EntryForm.h"
#include "global/GlobalQuestions.h"
#include "global/PatternEditor.h"
#include "global/RunSummary.h"
#include "kit/Kit.h"
#include "kit/ModalScope.h"
#include "ui/Dialogs.h"

namespace kestrel {

namespace {

constexpr const char* StartWildcard = "*.MNU";
constexpr int EditorColumn = 15, EditorRow = 10;
constexpr int WildcardColumn = 56, WildcardWidth = 20;
constexpr int FirstFormColumn = 5, FirstFormRow = 4, SecondFormRow = 12;
constexpr int StartPromptColumn = 6, StartPromptRow = 22;
// Has to enclose the area GlobalRun.cpp writes the names into, columns 57 to 74 and rows 5 to 20;
// moving one without the other puts names on the frame or outside it.
constexpr kit::Rect ListWindow{56, 4, 76, 21};
constexpr uint8_t Blink = 0x80;

// The texts of each operation, indexed by GlobalOperation.
struct OperationTexts {
  int wildcardRow;
  const char* wildcardTitle;
  const char* runTitle;
  const char* firstEditTitle;
  const char* secondEditTitle;
  const char* firstFormTitle;
  const char* secondFormTitle;  // nullptr: no second pattern
};

// The operations count from 1, so the empty element 0 keeps the index equal to the enum's value:
// Delete, 3, finds the fourth element. A new operation needs its row at the matching place.
constexpr OperationTexts Texts[] = {
    {},
    {9, " Menus to search for ", " Search & Replace ", " Search for ", " Replace with ", " Search for ",
     " Replace with "},
    {10, " Menus to add to ", " Add Item ", " Search for ", " Entry to add ", " Search for ", " New entry "},
    {11, " Menus to delete from ", " Delete Item ", " Entry to delete ", nullptr, " Search and delete ", nullptr},
};

const OperationTexts& TextsOf(GlobalOperation operation) { return Texts[static_cast<int>(operation)]; }

// Points into the GlobalState handed to StateOf and owns nothing, so writing through it changes
// the menu's lasting patterns, and it must not outlive that state.
struct OperationState {
  EntryPattern* first;
  EntryPattern* second;  // nullptr for delete
  std::string* wildcard;
};

OperationState StateOf(GlobalState& state, GlobalOperation operation) {
  switch (operation) {
    case GlobalOperation::Replace:
      return {&state.replaceSearch, &state.replaceWith, &state.replaceWildcard};
    case GlobalOperation::Add:
      return {&state.addLocate, &state.addNew, &state.addWildcard};
    case GlobalOperation::Delete:
      // Delete leaves the switch for the return below, which also gives the function a value on
      // every path.
      break;
  }
  return {&state.deleteSearch, nullptr, &state.deleteWildcard};
}

// The answer goes into a string of its own first, so that a cancelled input leaves the old
// wildcard in place.
void AskWildcard(kit::Kit& kit, const OperationTexts& texts, std::string& wildcard) {
  std::string typed =
      InputLine(kit, WildcardColumn, texts.wildcardRow, WildcardWidth, texts.wildcardTitle, wildcard);
  // An emptied field is a wildcard too.
  if (typed != CancelText) wildcard = typed;
}

// The run screen with the patterns, the list of modified menus and the
// start prompt; on acceptance the run and its summary. Every window it
// opened is closed again.
std::optional<GlobalRunSummary> Go(const GlobalContext& context, GlobalState& state, GlobalOperation operation) {
  kit::Kit& kit = context.kit;
  const GlobalColours& colours = state.colours;
  const OperationTexts& texts = TextsOf(operation);
  OperationState patterns = StateOf(state, operation);
  // The run takes its second pattern by reference and keeps that reference until it ends, so a
  // delete, which has none, still needs a real object to pass. Being static, it outlives every
  // run.
  static const EntryPattern Unused = ClearedPattern();
  const EntryPattern& second = patterns.second ? *patterns.second : Unused;

  // Delete alone gets the attribute's top bit in its title: 0x4F becomes 0xCF on a colour screen,
  // 0x0F becomes 0x8F on a monochrome one.
  uint8_t titleAttr = operation == GlobalOperation::Delete ? colours.screen | Blink : colours.screen;
  // The scopes below are locals declared in the order their windows open, so they end in reverse,
  // the list first and this screen last, on whichever way the function is left.
  kit::ModalScope screen(kit,
                         kit::FramedWindow(kit::WholeScreen, colours.screen, titleAttr, colours.screen, texts.runTitle));
  kit.screen.FastWrite(17, 20, "Searching menus : " + *patterns.wildcard, colours.screen);
  const kit::ModalOptions inside{.hidePointer = false};
  kit::ModalScope firstForm = OpenEntryForm(kit, *patterns.first, FirstFormColumn, FirstFormRow,
                                            texts.firstFormTitle, colours.form, inside);
  // Declared outside the if so that the form stays up until Go returns; a scope local to the if
  // would end with it.
  std::optional<kit::ModalScope> secondForm;
  if (patterns.second)
    secondForm.emplace(OpenEntryForm(kit, second, FirstFormColumn, SecondFormRow, texts.secondFormTitle,
                                     colours.form, inside));
  kit::ModalScope list(kit, kit::FramedWindow(ListWindow, colours.form, colours.form, colours.form, " Modified Menus "),
                       {.hidePointer = false, .text = kit::TextArea::WholeScreen});
  uint8_t prompt = kit::MakeAttr(colours.promptForeground, colours.promptBackground);
  // Both texts are padded to 45 characters, so the prompt's colour forms an even block.
  const std::string startPrompts[] = {"Press any key or left mouse button to begin. ",
                                      "Press ESC or right mouse button to abort.    "};
  for (int i = 0; i < 2; ++i) kit.screen.FastWrite(StartPromptColumn, StartPromptRow + i, startPrompts[i], prompt);

  std::optional<GlobalRunSummary> summary;
  // Needed by the call only; the decision rests on its result. The question about every entry
  // comes after acceptance, so Esc at the prompt never leads to it.
  uint8_t key = 0;
  // A pattern that tests nothing would touch every entry of every menu.
  if (WaitAcceptOrCancel(kit, key) && (!MatchesEverything(*patterns.first) || AskEveryEntryMatches(kit))) {
    // Once begun, the start prompt no longer says what the keys do.
    for (int i = 0; i < 2; ++i)
      kit.screen.FastWrite(StartPromptColumn, StartPromptRow + i, std::string(startPrompts[i].size(), ' '),
                           colours.screen);
    summary = RunGlobalOperation(kit, context.drives, operation, *patterns.first, second, *patterns.wildcard,
                                 context.menuDirectory, context.options, colours);
    // Shown while the run screen's scopes are still open, so before any of its windows goes.
    ShowRunSummary(kit, *summary, colours.form);
  }
  return summary;
}

}  // namespace

void InitGlobalOperations(GlobalState& state, bool monochrome) {
  for (EntryPattern* pattern :
       {&state.replaceSearch, &state.replaceWith, &state.addLocate, &state.addNew, &state.deleteSearch})
    *pattern = ClearedPattern();
  state.replaceWildcard = state.addWildcard = state.deleteWildcard = StartWildcard;
  state.colours = ChooseGlobalColours(monochrome);
}

bool ReadyToGo(const GlobalState& state, GlobalOperation operation) {
  // Only the new entry is tested. A locating pattern that matches everything passes here and is
  // left to the question in Go.
  if (operation != GlobalOperation::Add) return true;
  return state.addNew.type < AnyType && state.addNew.hotKey != AnyHotKey;
}

// An empty result has several causes: an action other than Go, an add that is not ready, or a Go
// cancelled at its prompt or its question. A caller cannot tell them apart from the result.
std::optional<GlobalRunSummary> GlobalCommand(const GlobalContext& context, GlobalState& state,
                                              GlobalCommandRow command) {
  const OperationTexts& texts = TextsOf(command.operation);
  OperationState patterns = StateOf(state, command.operation);
  switch (command.action) {
    case GlobalAction::Wildcard:
      AskWildcard(context.kit, texts, *patterns.wildcard);
      break;
    case GlobalAction::EditFirst:
      EditEntryPattern(context.kit, context.typePicker, *patterns.first, EditorColumn, EditorRow,
                       texts.firstEditTitle, state.colours.form);
      break;
    case GlobalAction::EditSecond:
      // For delete both the pattern and its title are null, and a null title must not reach the
      // editor's string_view.
      if (patterns.second)
        EditEntryPattern(context.kit, context.typePicker, *patterns.second, EditorColumn, EditorRow,
                         texts.secondEditTitle, state.colours.form);
      break;
    // The wildcard stays as it is; only the patterns of this one operation are cleared.
    case GlobalAction::Clear:
      *patterns.first = ClearedPattern();
      if (patterns.second) *patterns.second = ClearedPattern();
      break;
    case GlobalAction::Go:
      // An add that is not ready ends here without a message, before the run screen opens.
      if (!ReadyToGo(state, command.operation)) break;
      return Go(context, state, command.operation);
  }
  return std::nullopt;
}

}  // namespace kestrel
