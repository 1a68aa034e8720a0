/*
 * Runs EditRelatedFile on menu entries of different types and checks the command line it builds
 * and the directory that is current when the editor starts. The fixture replaces the launch with a
 * callback that records both, so an empty ran means that nothing was started. The tests build a
 * new fixture for each call, because ran and ranIn keep the values of the last launch.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "dos/Drives.h"
#include "editor/RelatedFiles.h"
#include "kit/Kit.h"
#include "support/DemoApp.h"

using namespace kestrel;
namespace fs = std::filesystem;

namespace {

// A grid editor whose program runs nothing: it notes the command line and
// the directory it would run in.
struct RelatedFixture : testing_support::DemoApp {
  std::unique_ptr<GridEditor> editor;
  std::string ran, ranIn;

  RelatedFixture() {
    FileAreaList& areas = app.fileAreas;
    // Areas are filled from index 1, so a count of 3 covers entries[1] to entries[3].
    areas.count = 3;
    areas.entries[1] = {"Other", 253};
    areas.entries[2] = {"/F (variable)", 254};
    // The area number differs from the index: data "2" has to lead here by the number 2, not to
    // entries[2].
    areas.entries[3] = {"C:\\RA\\FILES\\UTILS", 2};
    GridEditorCalls calls;
    // The lambda keeps this, so the fixture must stay where it was built. The directory is read
    // inside the call, at the moment a real child program would start in it.
    calls.runEditor = [this](const std::string& line) {
      ran = line;
      ranIn = drives.CurrentDirectory();
    };
    editor = std::make_unique<GridEditor>(GridEditor{kit, app.document, app.grid, app.menuStack, false, app.typePicker,
                                                     app.boards, areas, drives, app.state.homeDirectory,
                                                     "C:\\RA\\TEXT", ExternalEditors{"QEDIT", "THEDRAW /A"},
                                                     app.helpImages, calls});
  }
};

MenuEntry Entry(uint8_t type, std::string data) {
  MenuEntry entry;
  entry.type = type;
  entry.data = std::move(data);
  return entry;
}

}  // namespace

TEST(RelatedFiles, CommandLinesAndDirectoriesByDataKind) {
  struct Case {
    const char* name;
    uint8_t type;
    const char* data;
    RelatedEditor editor;
    const char* line;  // "" when nothing runs
    const char* in;
  };
  // The editor decides the extension, and one in the data gives way to it: WELCOME.TXT becomes
  // WELCOME.ANS. For type 31, "2" is looked up as an area number while a path is used directly. In
  // the quoted name, an inner quote closes the word, adds an escaped quote and opens it again.
  const Case cases[] = {
      {"a display file, ASCII", 5, "WELCOME", RelatedEditor::Ascii, "QEDIT WELCOME.ASC", "C:\\RA\\TEXT"},
      {"a display file, ANSI", 39, "WELCOME.TXT", RelatedEditor::Ansi, "THEDRAW /A WELCOME.ANS", "C:\\RA\\TEXT"},
      {"a questionnaire", 12, "SURVEY", RelatedEditor::Ascii, "QEDIT SURVEY.Q-A", "C:\\RA"},
      {"a file area by number", 31, "2", RelatedEditor::Ascii, "QEDIT FILES.BBS", "C:\\RA\\FILES\\UTILS"},
      {"a file path", 31, "C:\\RA\\TEXT\\", RelatedEditor::Ascii, "QEDIT FILES.BBS", "C:\\RA\\TEXT"},
      {"a name the shell would read is one word", 5, "a b;rm -rf $(x)'s", RelatedEditor::Ascii,
       "QEDIT 'a b;rm -rf $(x)'\\''s.ASC'", "C:\\RA\\TEXT"},
      {"F6 has no questionnaire", 12, "SURVEY", RelatedEditor::Ansi, "", ""},
      {"F6 has no file path", 31, "2", RelatedEditor::Ansi, "", ""},
      {"an area number of no area", 31, "7", RelatedEditor::Ascii, "", ""},
      {"the variable area", 31, "/F", RelatedEditor::Ascii, "", ""},
      {"a type without a file", 1, "TOP", RelatedEditor::Ascii, "", ""},
      {"an unknown type", 120, "TOP", RelatedEditor::Ascii, "", ""},
  };
  for (const Case& c : cases) {
    RelatedFixture f;
    EditRelatedFile(*f.editor, Entry(c.type, c.data), c.editor);
    EXPECT_EQ(f.ran, c.line) << c.name;
    // ranIn has a meaning only after a launch.
    if (*c.line) {
      EXPECT_EQ(f.ranIn, c.in) << c.name;
    }
  }
}

TEST(RelatedFiles, AMissingAreaDirectoryIsMadeAndTheScreenComesBack) {
  RelatedFixture f;
  f.kit.screen.FastWrite(1, 1, "GRID", 0x0F);
  // Takes the place of the fixture's callback and also writes over the screen, as a child program
  // would.
  f.editor->calls.runEditor = [&](const std::string& line) {
    f.ran = line;
    f.ranIn = f.drives.CurrentDirectory();
    f.kit.screen.FastWrite(1, 1, "CHILD", 0x07);
  };
  EditRelatedFile(*f.editor, Entry(31, "2"), RelatedEditor::Ascii);
  EXPECT_EQ(f.ran, "QEDIT FILES.BBS");
  EXPECT_TRUE(fs::is_directory(f.bbs.root / "RA" / "FILES" / "UTILS"));
  // CHILD is one letter longer than GRID, so five cells are compared: the blank at the end shows
  // that the D is gone too.
  EXPECT_EQ(f.kit.screen.Text(1, 1, 5), "GRID ");
  EXPECT_EQ(f.kit.screen.GetCursorShape(), kit::CursorShape::Hidden);
}

TEST(RelatedFiles, ATextDirectoryThatCannotBeEnteredRunsNothing) {
  RelatedFixture f;
  // A missing file area directory is created, but a text directory that cannot be entered stops
  // the launch.
  f.editor->textPath = "C:\\NO\\SUCH";
  EditRelatedFile(*f.editor, Entry(5, "WELCOME"), RelatedEditor::Ascii);
  EXPECT_EQ(f.ran, "");
}
