/*
 * Checks what ShowMenuScreen draws and returns for a menu, a caller's level and a display file
 * mode. A test describes the menu as Line rows, MakeMenu turns them into a document and its text
 * screen, and Show draws them on the scripted console of a DemoApp. The result tells which key was
 * answered or which automatic entry ended the screen, and Rows gives the picture left behind. Keys
 * have to be scripted before Show is called, because it reads them while it runs.
 */
#include <gtest/gtest.h>

#include "kit/Cp437.h"
#include "simulation/MenuScreen.h"
#include "support/DemoApp.h"
#include "support/KeyScript.h"
#include "text/TextViewer.h"

using namespace kestrel;
using testing_support::DemoApp;

namespace {

// One menu entry together with the text line of the same number. The field order matters, as the
// tests fill it by position: type, security, hot key, data, text, colours. Colours left out give 7
// on 0, attribute 0x07.
struct Line {
  uint8_t type = 0;
  uint16_t security = 0;
  uint8_t hotKey = ' ';
  std::string data;
  std::string text;
  uint8_t foreground = 7, background = 0;
};

// The two halves ShowMenuScreen takes: entry k of the document belongs to line k of the text
// screen.
struct Menu {
  MenuDocument document;
  TextScreen textScreen;
};

// entries lines are entries 1 to n; free lines are text lines after them.
Menu MakeMenu(const std::vector<Line>& entries, const std::vector<std::string>& freeLines = {}) {
  Menu menu;
  menu.document.entryCount = static_cast<int16_t>(entries.size());
  menu.document.header.prompt = "Command : ";
  menu.document.header.promptForeground = 14;
  menu.document.header.highlightForeground = 15;
  menu.document.header.highlightBackground = 1;
  for (size_t i = 0; i < entries.size(); ++i) {
    MenuEntry& entry = menu.document.Entry(static_cast<int>(i) + 1);
    entry.type = entries[i].type;
    entry.security = entries[i].security;
    entry.hotKey = entries[i].hotKey;
    entry.data = entries[i].data;
    TextLine& line = menu.textScreen.Line(static_cast<int>(i) + 1);
    line.text = entries[i].text;
    line.foreground = entries[i].foreground;
    line.background = entries[i].background;
  }
  for (size_t i = 0; i < freeLines.size(); ++i)
    menu.textScreen.Line(static_cast<int>(entries.size() + i) + 1).text = freeLines[i];
  return menu;
}

// The screen as the caller window leaves it: rows without trailing blanks,
// up to the last row written.
std::vector<std::string> Rows(const kit::Screen& screen) {
  std::vector<std::string> rows;
  for (int row = 1; row <= kit::ScreenRows; ++row) {
    std::string text = kit::Cp437ToUtf8(screen.RowText(row));
    // On a blank row find_last_not_of gives npos, and adding 1 wraps to 0, so the whole row is
    // erased. The prompt loses its last blank too: "Command : " is compared as "Command :".
    text.erase(text.find_last_not_of(' ') + 1);
    rows.push_back(text);
  }
  while (!rows.empty() && rows.back().empty()) rows.pop_back();
  return rows;
}

// Opens a window over the whole screen first, so that columns and rows in the checks are those of
// the screen. The window is left open, which keeps the picture there for Rows and Get.
MenuScreenResult Show(DemoApp& t, const Menu& menu, uint16_t level, std::string_view extension = ".ANS") {
  t.kit.windows.Open(t.kit.screen, kit::PlainWindow(kit::WholeScreen, 0x0F));
  return ShowMenuScreen(t.kit, t.drives, "C:\\RA\\TEXT", menu.document, menu.textScreen, level, extension);
}

// An entry that runs without a key. Its text is "AUTO LINE", so a line drawn by mistake would turn
// up in the compared rows. Security comes last here, unlike in Line, so that it can be left out.
const Line Auto(uint8_t type, const std::string& data, uint16_t security = 0) {
  return Line{type, security, AutoHotKey, data, "AUTO LINE"};
}

}  // namespace

TEST(MenuScreen, ShowsTheLinesTheLevelMayUse) {
  // The securities 0, 50 and 100 test the limit itself: level 50 shows the entry of 50 but not
  // that of 100. A hidden line leaves no gap, and the following lines move up.
  const Menu menu = MakeMenu({{1, 0, 'A', "", "ONE"}, {1, 50, 'B', "", "TWO"}, {1, 100, 'C', "", "THREE"}},
                             {"FREE LINE"});
  struct Case {
    uint16_t level;
    std::vector<std::string> rows;
  } cases[] = {
      {50, {"ONE", "TWO", "FREE LINE", "", "Command : X"}},
      {100, {"ONE", "TWO", "THREE", "FREE LINE", "", "Command : X"}},
      {0, {"ONE", "FREE LINE", "", "Command : X"}},  // a free slot's line shows to every caller
      {65535, {"ONE", "TWO", "THREE", "FREE LINE", "", "Command : X"}},
  };
  for (const Case& c : cases) {
    DemoApp t;
    t.console.Type("x");
    MenuScreenResult result = Show(t, menu, c.level);
    EXPECT_EQ(Rows(t.kit.screen), c.rows) << c.level;
    EXPECT_EQ(result.key, 'x');
    EXPECT_EQ(result.autoNavigationEntry, 0);
  }
}

TEST(MenuScreen, HighlightsJoinsAndColours) {
  DemoApp t;
  const Menu menu = MakeMenu({{1, 0, 'F', "", "Press ^F^ for files", 11, 0},
                              {1, 0, 'G', "", "Go ^on^;", 12, 4},
                              {1, 0, 'H', "", ";"},
                              {1, 0, 'I', "", "here"},
                              {0, 0, ' ', "", ""},
                              {1, 0, 'J', "", "^open highlight;"}},
                             {"next"});
  t.console.Esc();
  EXPECT_EQ(Show(t, menu, 0).key, kit::ch::Esc);
  EXPECT_EQ(Rows(t.kit.screen), (std::vector<std::string>{"Press F for files", "Go onhere", "", "open highlightnext", "", "Command :"}));
  const kit::Screen& s = t.kit.screen;
  // An attribute is background times 16 plus foreground: 11 on 0 is 0x0B, and the header's
  // highlight of 15 on 1 is 0x1F.
  EXPECT_EQ(s.Get(1, 1).attr, 0x0B);
  EXPECT_EQ(s.Get(7, 1), (kit::Cell{'F', 0x1F}));  // the header's highlight colours
  EXPECT_EQ(s.Get(8, 1).attr, 0x0B);
  EXPECT_EQ(s.Get(4, 2), (kit::Cell{'o', 0x1F}));
  EXPECT_EQ(s.Get(6, 2), (kit::Cell{'h', 0x07}));  // the next line in its own colours
  EXPECT_EQ(s.Get(1, 4).attr, 0x1F);
  // "open highlight" fills columns 1 to 14, so the joined line begins at column 15. The highlight
  // before it was never closed with a second "^".
  EXPECT_EQ(s.Get(15, 4), (kit::Cell{'n', 0x07}));  // a new line starts without the highlight
  EXPECT_EQ(s.Get(1, 6), (kit::Cell{'C', 0x0E}));  // the prompt's colours
}

TEST(MenuScreen, AnAutomaticNavigationEntryEndsTheScreen) {
  DemoApp t;
  const Menu menu = MakeMenu({{0, 0, ' ', "", "ROW 1"},
                              {0, 0, ' ', "", "ROW 2"},
                              Auto(1, "FILES", 10),  // too high for the level: its line does not show either
                              {0, 0, ' ', "", "ROW 4"},
                              Auto(7, "PROGRAM"),  // not a display or a move: nothing
                              Auto(2, "INFO"),
                              {0, 0, ' ', "", "ROW 7"}});
  // At level 5 entry 3 (security 10) is passed over, entry 5 is of a type that does nothing here,
  // and entry 6 ends the screen. Row 7 and the prompt are not reached, so no key is scripted.
  MenuScreenResult result = Show(t, menu, 5);
  EXPECT_EQ(result.key, NoKey);
  EXPECT_EQ(result.autoNavigationEntry, 6);
  EXPECT_EQ(Rows(t.kit.screen), (std::vector<std::string>{"ROW 1", "ROW 2", "ROW 4"}));
}

TEST(MenuScreen, AutomaticDisplayFilesByMode) {
  struct Case {
    uint8_t type;
    std::string extension;
    std::string shown;
  } cases[] = {
      {5, ".ANS", "ANSI ART"},
      {5, ".ASC", "PLAIN TEXT"},
      {40, ".ASC", "PLAIN TEXT"},
      {39, ".ANS", ""},  // "Display a Text File" is no display entry of the screen
  };
  for (const Case& c : cases) {
    DemoApp t;
    t.bbs.WriteBytes(t.bbs.text / "WELCOME.ANS", "ANSI \x1b[32mART\r\n");
    t.bbs.WriteBytes(t.bbs.text / "WELCOME.ASC", "PLAIN TEXT\r\n");
    // The entry's own text, "the line", is expected in none of the cases, not even when its type
    // shows no file. Its colours, 12 on 1, still count: they make the 0x1C the file starts with.
    const Menu menu = MakeMenu({{c.type, 0, AutoHotKey, "WELCOME", "the line", 12, 1}, {1, 0, 'Q', "", "QUIT"}});
    t.console.Then([] {}).Type("q");  // typed at the prompt, not during the file
    EXPECT_EQ(Show(t, menu, 0, c.extension).key, 'q');
    std::vector<std::string> rows = Rows(t.kit.screen);
    if (c.shown.empty()) {
      EXPECT_EQ(rows, (std::vector<std::string>{"QUIT", "", "Command : Q"}));
      continue;
    }
    EXPECT_EQ(rows, (std::vector<std::string>{c.shown, "QUIT", "", "Command : Q"})) << c.extension;
    EXPECT_EQ(t.kit.screen.Get(1, 1).attr, 0x1C);  // the file starts in its line's colours
    if (c.extension == ".ANS") {
      // Column 6 is the "A" after "ANSI ". The escape sequence changes only the colour to 2; the
      // bright bit (8) and background 1 stay, which gives 0x1A.
      EXPECT_EQ(t.kit.screen.Get(6, 1).attr, 0x1A);  // green, still bright
    }
  }
}

TEST(MenuScreen, AKeyDuringADisplayFileEndsTheScreenAtOnce) {
  DemoApp t;
  t.bbs.WriteBytes(t.bbs.text / "LONG.ANS", std::string(3000, '#'));
  const Menu menu = MakeMenu({Auto(5, "LONG"), {1, 0, 'F', "", "FILES"}});
  // The cursor key does not stop the file; the "f" after it does, and is returned as the answer
  // just as if it had been typed at the prompt.
  t.console.Ext(kit::scan::Down).Type("f");
  MenuScreenResult result = Show(t, menu, 0);
  EXPECT_EQ(result.key, 'f');
  EXPECT_EQ(result.autoNavigationEntry, 0);
  EXPECT_EQ(Rows(t.kit.screen), (std::vector<std::string>{"##########"}));  // stopped after two checks, no prompt
}

TEST(MenuScreen, ThePromptsAnswer) {
  struct Case {
    std::string keys;  // a scripted key notation
    bool mouse;
    // The key is returned as typed, while the prompt row shows it in upper case. Esc and the right
    // click add nothing to the row.
    uint8_t key;
    std::string promptRow;
  } cases[] = {
      {"f", false, 'f', "Command : F"},
      {"<ESC>", false, kit::ch::Esc, "Command :"},
      {"<U><F1>a", false, 'a', "Command : A"},  // extended keys are no answer
      {"<RCLICK 5 5>", true, kit::ch::Esc, "Command :"},
      {"é", false, 0x82, "Command : É"},
  };
  for (const Case& c : cases) {
    DemoApp t;
    t.console.mouse = c.mouse;
    // The kit was already made with the DemoApp, so its own mouse flag is set along with the
    // console's.
    t.kit.mouse.present = c.mouse;
    if (c.keys == "é")
      t.console.Key(kit::Char(0x82));
    else
      testing_support::ScriptKeys(t.console, c.keys);
    const Menu menu = MakeMenu({{1, 0, 'F', "", "FILES"}});
    EXPECT_EQ(Show(t, menu, 0).key, c.key) << c.keys;
    EXPECT_EQ(Rows(t.kit.screen).back(), c.promptRow) << c.keys;
  }
}

TEST(MenuScreen, KeysTypedAheadCountFromTheLast) {
  DemoApp t;
  t.console.Type("ab");
  const Menu menu = MakeMenu({{1, 0, 'F', "", "FILES"}});
  // The "a" is read and dropped, and Done shows that neither key is left in the script.
  EXPECT_EQ(Show(t, menu, 0).key, 'b');
  EXPECT_EQ(Rows(t.kit.screen).back(), "Command : B");
  EXPECT_TRUE(t.console.Done());
}
