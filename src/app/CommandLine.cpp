/*
 * Turns the arguments, and two environment values handed in by the caller, into one CommandLine.
 * The environment is taken first, so that options can replace the printer and add to the drives;
 * then the arguments are walked from left to right, and a last step checks that the named tool got
 * the files and options it needs. A bad line is reported through error: the first fault found
 * stops the parse, so the other fields may be half filled and error has to be looked at first.
 */
#include "app/CommandLine.h"

#include <cctype>
#include <sstream>

namespace kestrel {

namespace {

// "X=DIR" into a drive letter and a directory.
bool ParseDrive(const std::string& text, std::pair<char, std::string>& out) {
  // The size test comes first because it guards text[1], and it also refuses an empty directory:
  // "C=" has two characters and fails. The cast keeps isalpha defined for bytes above 127.
  if (text.size() < 3 || text[1] != '=' || !std::isalpha(static_cast<unsigned char>(text[0]))) return false;
  // The letter is held in capitals, so "c=/bbs" gives 'C' and "/bbs". Whether the directory exists
  // is not looked at here.
  out = {static_cast<char>(std::toupper(static_cast<unsigned char>(text[0]))), text.substr(2)};
  return true;
}

// What a tool takes besides the options; empty when the line is fine.
std::string ToolLineError(const CommandLine& line) {
  size_t files = line.parameters.size();
  // These two tests stand before the switch so that they also catch a line with no tool at all:
  // "--dot" alone is refused, though Tool::None accepts any number of parameters.
  if (line.dot && line.tool != Tool::Tree) return "--dot goes with --tree";
  if (line.output && line.tool != Tool::Load) return "--output goes with --load";
  switch (line.tool) {
    case Tool::None:
      return "";
    case Tool::Check:
      return files > 1 ? "--check takes one menu name or wildcard" : "";
    case Tool::Tree:
      return files > 1 ? "--tree takes one menu name" : "";
    case Tool::Dump:
      return files != 1 ? "--dump wants one menu file" : "";
    case Tool::Load:
      if (files != 1) return "--load wants one text file";
      return line.output ? "" : "--load wants --output MENU, the menu file to write";
  }
  return "";
}

}  // namespace

// Nothing ties this text to the parser: an option added to ParseCommandLine needs its line here
// too.
std::string UsageText() {
  return "usage: kestrel [options] [MENU]\n"
         "       kestrel [--home DIR] [--drive X=DIR] --check [MENU or wildcard]\n"
         "       kestrel [--home DIR] [--drive X=DIR] --tree [--dot] [MENU]\n"
         "       kestrel --dump MENUFILE\n"
         "       kestrel --load TEXT --output MENUFILE\n"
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
      // A doubled separator is harmless: "C=/a;;D=/b" gives two drives.
      if (item.empty()) continue;
      if (!ParseDrive(item, drive)) {
        line.error = "KESTREL_DRIVES: '" + item + "' is not X=DIR";
        return line;
      }
      line.drives.push_back(drive);
    }
  }
  // Set before the arguments are read, so that a --printer among them replaces it.
  line.printer = printerVariable;

  for (size_t i = 0; i < args.size(); ++i) {
    std::string arg = args[i];
    std::string value;
    bool hasValue = false;
    if (arg.rfind("--", 0) == 0) {
      // The split is at the first '=', so "--drive=C=/bbs" becomes "--drive" with the value
      // "C=/bbs".
      size_t eq = arg.find('=');
      if (eq != std::string::npos) {
        value = arg.substr(eq + 1);
        arg = arg.substr(0, eq);
        hasValue = true;
      }
    }
    // Gives the value after '=' or else the next argument, whatever it looks like: "--home --mono"
    // starts in a directory called "--mono". False means that error is set and the parse must
    // stop.
    auto takeValue = [&]() -> bool {
      if (hasValue) return true;
      if (i + 1 >= args.size()) {
        line.error = "option " + arg + " needs a value";
        return false;
      }
      // Moving i on keeps the loop from reading the value again as a parameter.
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
      line.mono = true;
    } else if (arg == "--no-mouse" && !hasValue) {
      line.noMouse = true;
    } else if (arg == "--help" && !hasValue) {
      line.help = true;
    } else if (arg == "--version" && !hasValue) {
      line.version = true;
    } else if (arg == "--keys" && !hasValue) {
      line.keys = true;
    } else if (arg == "--check" || arg == "--tree" || arg == "--dump" || arg == "--load") {
      Tool tool = arg == "--check" ? Tool::Check : arg == "--tree" ? Tool::Tree : arg == "--dump" ? Tool::Dump : Tool::Load;
      // Naming the same tool twice passes here; two menus given that way are caught by the file
      // count in ToolLineError.
      if (line.tool != Tool::None && line.tool != tool) {
        line.error = "one of --check, --tree, --dump and --load at a time";
        return line;
      }
      line.tool = tool;
      // The tool's file is not fetched with takeValue, because --check and --tree can go without
      // one. "--tree=TOP" stores TOP here, while in "--tree TOP" it arrives as an ordinary
      // parameter on the next round.
      if (hasValue) line.parameters.push_back(value);
    } else if (arg == "--dot" && !hasValue) {
      line.dot = true;
    } else if (arg == "--output") {
      if (!takeValue()) return line;
      line.output = value;
    } else if (arg.size() > 1 && arg[0] == '-') {
      // A switch given a value, such as "--mono=1", ends up here as well. The message uses
      // args[i], since arg has lost its "=1" by now.
      line.error = "unknown option " + args[i];
      return line;
    } else {
      // A lone "-" and an empty argument also count as parameters.
      line.parameters.push_back(arg);
    }
  }
  // This has to wait for the end of the line, as the order is free: "--dot --tree" is as good as
  // "--tree --dot".
  line.error = ToolLineError(line);
  return line;
}

}  // namespace kestrel
