/*
 * Turns the program's arguments and two environment values into one CommandLine, and holds the
 * usage text. ParseCommandLine takes the environment first and then walks the arguments once from
 * left to right, so an option can add to or replace what the environment gave. Parsing stops at
 * the first mistake and leaves its message in the error field, which a caller must look at before
 * using the rest. Rules that need the whole line, such as which option goes with which tool, wait
 * for ToolLineError after the loop.
 */
#include "app/CommandLine.h"

#include <cctype>
#include <sstream>

namespace kestrel {

namespace {

// "X=DIR" into a drive letter and a directory.
bool ParseDrive(const std::string& text, std::pair<char, std::string>& out) {
  // Three characters are the least that passes, so "C=" without a directory is refused. The cast
  // to unsigned char keeps isalpha defined for bytes above 127, which a signed char would hand
  // over as negative numbers.
  if (text.size() < 3 || text[1] != '=' || !std::isalpha(static_cast<unsigned char>(text[0]))) return false;
  // "c=/srv/bbs" gives 'C' and "/srv/bbs"; further '=' signs stay part of the directory.
  out = {static_cast<char>(std::toupper(static_cast<unsigned char>(text[0]))), text.substr(2)};
  return true;
}

bool IsGlobalTool(Tool tool) { return tool == Tool::Replace || tool == Tool::Add || tool == Tool::Delete; }

struct ToolOption {
  const char* name;
  Tool tool;
};

// FindTool searches this table. A tool added here also needs a case in ToolLineError, or it would
// pass with any number of parameters.
constexpr ToolOption ToolOptions[] = {
    {"--check", Tool::Check},     {"--tree", Tool::Tree},       {"--dump", Tool::Dump},
    {"--load", Tool::Load},       {"--replace", Tool::Replace}, {"--add", Tool::Add},
    {"--delete", Tool::Delete},   {"--render", Tool::Render},
};

// What a tool takes besides the options; empty when the line is fine.
std::string ToolLineError(const CommandLine& line, bool levelGiven) {
  size_t files = line.parameters.size();
  // Misplaced options are looked for before the parameters are counted, and only the first one
  // found is reported.
  if (line.dot && line.tool != Tool::Tree) return "--dot goes with --tree";
  if (line.output && line.tool != Tool::Load) return "--output goes with --load";
  // Tool::None is not global either, so these options are also refused on a line that names no
  // tool.
  if (!IsGlobalTool(line.tool)) {
    if (!line.search.empty()) return "--search goes with --replace, --add or --delete";
    if (!line.with.empty()) return "--with goes with --replace or --add";
    if (line.patternFile) return "--pattern goes with --replace, --add or --delete";
    if (line.backup) return "--backup goes with --replace, --add or --delete";
    if (line.dryRun) return "--dry-run goes with --replace, --add or --delete";
    if (line.everyEntry) return "--every-entry goes with --replace, --add or --delete";
  }
  if (line.tool != Tool::Render) {
    // The level itself cannot tell: "--level 64000" leaves the same value as no option at all,
    // hence the separate flag.
    if (levelGiven) return "--level goes with --render";
    if (line.ascii) return "--ascii goes with --render";
  }
  switch (line.tool) {
    case Tool::None:
      return "";
    case Tool::Check:
      // No parameter is fine here and reaches the tool as an empty name, which stands for every
      // menu.
      return files > 1 ? "--check takes one menu name or wildcard" : "";
    case Tool::Tree:
      return files > 1 ? "--tree takes one menu name" : "";
    case Tool::Dump:
      return files != 1 ? "--dump wants one menu file" : "";
    case Tool::Load:
      if (files != 1) return "--load wants one text file";
      return line.output ? "" : "--load wants --output MENU, the menu file to write";
    case Tool::Replace:
    case Tool::Add:
    case Tool::Delete:
      if (files > 1) return "a global run takes one wildcard of menus";
      if (line.tool == Tool::Delete && !line.with.empty()) return "--delete has no --with: it removes what --search finds";
      return "";
    case Tool::Render:
      return files != 1 ? "--render wants one menu name" : "";
  }
  return "";
}

// A security level as the simulations take it.
bool ParseLevel(const std::string& text, unsigned& level) {
  // Five digits at most keep the value below 100000, so the sum cannot overflow; the limit of
  // 64000 has five digits itself.
  if (text.empty() || text.size() > 5) return false;
  unsigned value = 0;
  for (char c : text) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    // "250" runs through 2, 25 and 250.
    value = value * 10 + static_cast<unsigned>(c - '0');
  }
  if (value > 64000) return false;
  // Written only after all tests, so a refused text leaves the caller's level as it was.
  level = value;
  return true;
}

// The comparison is exact: upper case and abbreviations do not match. Null means that the argument
// is no tool, and the parser goes on to the remaining options. The pointer leads into the constant
// table and stays valid.
const ToolOption* FindTool(const std::string& arg) {
  for (const ToolOption& option : ToolOptions)
    if (arg == option.name) return &option;
  return nullptr;
}

}  // namespace

std::string UsageText() {
  return "usage: kestrel [options] [MENU]\n"
         "       kestrel [--home DIR] [--drive X=DIR] --check [MENU or wildcard]\n"
         "       kestrel [--home DIR] [--drive X=DIR] --tree [--dot] [MENU]\n"
         "       kestrel --dump MENUFILE\n"
         "       kestrel --load TEXT --output MENUFILE\n"
         "       kestrel [--home DIR] [--drive X=DIR] --replace|--add|--delete [--search LINE]...\n"
         "               [--with LINE]... [--pattern FILE] [--backup] [--dry-run] [--every-entry] [WILDCARD]\n"
         "       kestrel [--home DIR] [--drive X=DIR] --render MENU [--level N] [--ascii]\n"

         "  --home DIR          start in DIR instead of the current directory\n"
         "  --drive X=DIR       map DOS drive X: to DIR (repeatable)\n"
         "  --printer TARGET    where listings go (file, device or |command)\n"
         "  --mono              monochrome screen\n"
         "  --no-mouse          ignore the mouse\n"
         "  --keys              show what each key decodes to (for reporting terminal problems)\n"
         "  --check [MENU]      check the menus (all, one, or a wildcard such as F*) against each\n"
         "                      other and the BBS's files; one line per finding, status 1 if any\n"
         "  --tree [MENU]       the menus reachable from the first menu (or MENU) with the lowest\n"
         "                      security level and the hot keys that reach each\n"
         "  --dot               with --tree: as a Graphviz graph\n"
         "  --dump MENUFILE     a menu file as text, on standard output\n"
         "  --load TEXT         such a text back into a menu file, named with\n"
         "  --output MENUFILE   (written only when the whole text is right)\n"
         "  --replace           change the entries that --search finds as --with says, in every\n"
         "                      menu of the menu directory (or those WILDCARD picks, such as F*)\n"
         "  --add               add the entry --with gives to each menu with an entry --search finds\n"
         "  --delete            remove the first entry --search finds from each menu\n"
         "  --search LINE       a setting the entries must have, as --dump writes it, such as\n"
         "                      'type: 1' or 'menu name: MAIN' (repeatable)\n"
         "  --with LINE         a setting of the replacement or of the new entry (repeatable)\n"
         "  --pattern FILE      the settings from a file: those of --search, then after a line\n"
         "                      'with' those of --with\n"
         "  --backup            keep each changed menu as it was in NAME.BAK\n"
         "  --dry-run           print what would change and write nothing\n"
         "  --every-entry       allow a --search that tests nothing and so finds every entry\n"
         "  --render MENU       what a caller sees of the menu, as an ANSI file on standard output\n"
         "  --level N           with --render: a caller of security level N (default 64000)\n"
         "  --ascii             with --render: as an ASCII caller sees it, in plain text\n"

         "  --help, --version\n";
}

CommandLine ParseCommandLine(const std::vector<std::string>& args,
                             const std::optional<std::string>& drivesVariable,
                             const std::optional<std::string>& printerVariable) {
  CommandLine line;
  if (drivesVariable) {
    std::stringstream list(*drivesVariable);
    std::string item;
    while (std::getline(list, item, ';')) {
      std::pair<char, std::string> drive;
      // "C=/a;;D=/b" yields an empty item in the middle; it is skipped and not reported as a bad
      // drive.
      if (item.empty()) continue;
      if (!ParseDrive(item, drive)) {
        line.error = "KESTREL_DRIVES: '" + item + "' is not X=DIR";
        return line;
      }
      line.drives.push_back(drive);
    }
  }
  line.printer = printerVariable;

  bool levelGiven = false;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string arg = args[i];
    std::string value;
    bool hasValue = false;
    if (arg.rfind("--", 0) == 0) {
      // Split at the first '=' only, so "--drive=C=/srv" becomes "--drive" and "C=/srv". A
      // parameter such as "a=b" lacks the dashes and stays whole.
      size_t eq = arg.find('=');
      if (eq != std::string::npos) {
        value = arg.substr(eq + 1);
        arg = arg.substr(0, eq);
        hasValue = true;
      }
    }
    // Gives an option its value from either spelling, "--home=DIR" or "--home DIR". In the second
    // it moves i on, so that the loop does not read the value again as a parameter; the next
    // argument is taken whatever it looks like, leading dashes included.
    auto takeValue = [&]() -> bool {
      if (hasValue) return true;
      if (i + 1 >= args.size()) {
        line.error = "option " + arg + " needs a value";
        return false;
      }
      value = args[++i];
      return true;
    };
    if (arg == "--home") {
      if (!takeValue()) return line;
      line.home = value;
    } else if (arg == "--drive") {
      if (!takeValue()) return line;
      std::pair<char, std::string> drive;
      if (!ParseDrive(value, drive)) {
        line.error = "--drive wants X=DIR, not '" + value + "'";
        return line;
      }
      line.drives.push_back(drive);
    } else if (arg == "--printer") {
      if (!takeValue()) return line;
      line.printer = value;
    } else if (arg == "--mono" && !hasValue) {
      // A switch takes no value: "--mono=1" fails the test above and those that follow, and ends
      // as an unknown option.
      line.mono = true;
    } else if (arg == "--no-mouse" && !hasValue) {
      line.noMouse = true;
    } else if (arg == "--help" && !hasValue) {
      line.help = true;
    } else if (arg == "--version" && !hasValue) {
      line.version = true;
    } else if (arg == "--keys" && !hasValue) {
      line.keys = true;
    } else if (const ToolOption* option = FindTool(arg)) {
      // Naming the same tool twice passes here; its parameters add up and ToolLineError counts
      // them.
      if (line.tool != Tool::None && line.tool != option->tool) {
        line.error = "one of --check, --tree, --dump, --load, --replace, --add, --delete and --render at a time";
        return line;
      }
      line.tool = option->tool;
      // "--check=F*" stores F* at once; with "--check F*" the last branch stores it on the next
      // round.
      if (hasValue) line.parameters.push_back(value);
    } else if (arg == "--search" || arg == "--with") {
      if (!takeValue()) return line;
      (arg == "--search" ? line.search : line.with).push_back(value);
    } else if (arg == "--pattern") {
      if (!takeValue()) return line;
      if (line.patternFile) {
        line.error = "one --pattern file: it holds both patterns";
        return line;
      }
      line.patternFile = value;
    } else if (arg == "--backup" && !hasValue) {
      line.backup = true;
    } else if (arg == "--dry-run" && !hasValue) {
      line.dryRun = true;
    } else if (arg == "--every-entry" && !hasValue) {
      line.everyEntry = true;
    } else if (arg == "--level") {
      if (!takeValue()) return line;
      if (!ParseLevel(value, line.level)) {
        line.error = "--level wants a security level from 0 to 64000, not '" + value + "'";
        return line;
      }
      levelGiven = true;
    } else if (arg == "--ascii" && !hasValue) {
      line.ascii = true;
    } else if (arg == "--dot" && !hasValue) {
      line.dot = true;
    } else if (arg == "--output") {
      if (!takeValue()) return line;
      line.output = value;
    } else if (arg.size() > 1 && arg[0] == '-') {
      // Shows args[i] and not arg, because arg has lost its "=value" by now. No branch that takes
      // a value was entered, so i still points at this option.
      line.error = "unknown option " + args[i];
      return line;
    } else {
      // A lone "-" and an empty argument also land here.
      line.parameters.push_back(arg);
    }
  }
  // The error is still empty at this point, as every mistake in the loop returned at once.
  // Checking after the loop makes "--dot --tree" as good as "--tree --dot".
  line.error = ToolLineError(line, levelGiven);
  return line;
}

}  // namespace kestrel
