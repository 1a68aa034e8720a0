// The monkey: random keys, mouse presses (often without their release),
// motion, wheel notches and resizes go to the real program in tmux, on a
// copy of the demo BBS with hostile files among its menus and texts. It
// fails on a sanitizer report (in a sanitizer build), on a freeze (after a
// burst, the terminal written over from outside and F12, the repaint key,
// that must bring Kestrel's screen back: still not back nor ended 5 s
// later), on an end by a
// signal or with an error, and on a menu file that is no longer whole
// records or a file outside that was written through a link.
//
// The seed is fixed, so the input is the same each run; KESTREL_MONKEY_SEED
// chooses other input, KESTREL_MONKEY_BURSTS a longer run and
// KESTREL_MONKEY_SECONDS a run of that long (./build.sh fuzz runs one).
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "menu/MenuRecord.h"
#include "support/TempBbs.h"
#include "support/Tmux.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempBbs;
using testing_support::Tmux;

constexpr unsigned DefaultSeed = 19;
constexpr int DefaultBursts = 60;
constexpr int EventsPerBurst = 8;
constexpr int FreezeMs = 5000;
constexpr int SettleMs = 250;
constexpr const char* ProbeMark = "\x1b[H\x1b[2JMONKEY PROBE";
constexpr const char* RepaintKey = "\x1b[24~";  // F12

unsigned long EnvNumber(const char* name, unsigned long fallback) {
  const char* value = std::getenv(name);
  return value && *value ? std::strtoul(value, nullptr, 10) : fallback;
}

// What the monkey finds in a directory it is let loose in: a FIFO, a
// device, links to nowhere, in a loop and out of the BBS, a directory and
// a file that are no menus, odd names.
struct HostileBbs {
  TempBbs bbs;
  const fs::path victim = bbs.root / "OUTSIDE" / "VICTIM.DAT";
  const fs::path half = bbs.menus / "HALF.MNU";
  const std::string victimBytes = "a file outside the BBS, never to be written";
  const std::string halfBytes = std::string(kestrel::RecordSize + 33, 'h');

  HostileBbs() {
    fs::create_directories(victim.parent_path());
    bbs.WriteBytes(victim, victimBytes);
    bbs.WriteBytes(half, halfBytes);
    for (const fs::path& dir : {bbs.menus, bbs.text}) {
      ::mkfifo((dir / "PIPE.MNU").c_str(), 0644);
      ::mkfifo((dir / "PIPE.ANS").c_str(), 0644);
      fs::create_symlink("/dev/zero", dir / "ZERO.ANS");
      fs::create_symlink("/dev/zero", dir / "ZERO.MNU");
      fs::create_symlink(dir / "NOWHERE", dir / "DANGLE.MNU");
      fs::create_symlink("LOOP.ASC", dir / "LOOP.ASC");
      fs::create_directory(dir / "DIR.MNU");
      bbs.WriteBytes(dir / "-RF.ASC", "a name that looks like an option\r\n");
      bbs.WriteBytes(dir / "A;$(touch HACKED).ASC", "a name a shell would run\r\n");
      bbs.WriteBytes(dir / "CTRL\x1b[2J.ANS", "an escape in its name\r\n");
    }
    for (const char* name : {"TOP.BAK", "INFO.BAK", "TOP.MNU.rescue9"}) fs::create_symlink(victim, bbs.menus / name);
  }
};

// One random burst of input as the terminal would send it.
class Monkey {
 public:
  explicit Monkey(unsigned seed) : random_(seed) {}

  std::string Burst() {
    std::string bytes;
    for (int i = 0; i < EventsPerBurst; ++i) bytes += Event();
    return bytes;
  }
  // Now and then the terminal changes size; mostly it is 80 x 25.
  std::pair<int, int> Size() {
    static constexpr std::pair<int, int> Sizes[] = {{80, 25}, {80, 25}, {80, 25}, {100, 30}, {60, 20}, {80, 24}};
    return Sizes[Pick(std::size(Sizes))];
  }
  bool Resizes() { return Pick(12) == 0; }

 private:
  size_t Pick(size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(random_); }

  std::string Mouse(int button, bool press) {
    const int col = 1 + static_cast<int>(Pick(80)), row = 1 + static_cast<int>(Pick(25));
    return "\x1b[<" + std::to_string(button) + ";" + std::to_string(col) + ";" + std::to_string(row) +
           (press ? "M" : "m");
  }

  std::string Event() {
    static const std::vector<std::string> Keys = {
        "\r", "\x1b", "\t", "\x1b[Z", " ", "\x7f", "\x1b[A", "\x1b[B", "\x1b[C", "\x1b[D", "\x1b[H", "\x1b[F",
        "\x1b[5~", "\x1b[6~", "\x1b[2~", "\x1b[3~", "\x1bOP", "\x1bOQ", "\x1bOR", "\x1bOS", "\x1b[15~",
        "\x1b[17~", "\x1b[18~", "\x1b[19~", "\x1b[20~", "\x1b[21~", "\x1b[24~", "\x1b[1;5C", "\x1b[1;5D",
        "\x1b[1;3P", "\x1b[21;3~", "y", "n", "Y", "N"};
    switch (Pick(10)) {
      case 0:
      case 1:
      case 2: return Keys[Pick(Keys.size())];
      case 3:
      case 4: return std::string(1, static_cast<char>(' ' + Pick(95)));                  // a printable character
      case 5: return std::string("\x1b") + static_cast<char>('a' + Pick(26));             // Alt and a letter
      case 6: return std::string(1, static_cast<char>(1 + Pick(26)));                     // Ctrl and a letter
      case 7: return Mouse(static_cast<int>(Pick(3)), true);                               // a press, its release later or never
      case 8: return Pick(2) ? Mouse(static_cast<int>(Pick(3)), false) : Mouse(35, true);  // a release, or motion
      default: return Mouse(Pick(2) ? 64 : 65, true);                                      // a notch of the wheel
    }
  }

  std::mt19937 random_;
};

bool IsRecordFile(const fs::path& path) {
  std::string ext = path.extension().string();
  for (char& c : ext) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return ext == ".MNU" || ext == ".BAK" || ext.rfind(".RESCUE", 0) == 0;
}

TEST(MonkeyE2E, RandomInputNeitherCrashesNorFreezesNorTearsAFile) {
  SKIP_WITHOUT_TMUX();
  const unsigned seed = static_cast<unsigned>(EnvNumber("KESTREL_MONKEY_SEED", DefaultSeed));
  const unsigned long seconds = EnvNumber("KESTREL_MONKEY_SECONDS", 0);
  const int bursts = seconds > 0 ? INT_MAX : static_cast<int>(EnvNumber("KESTREL_MONKEY_BURSTS", DefaultBursts));
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  SCOPED_TRACE("seed " + std::to_string(seed));
  HostileBbs hostile;
  const TempBbs& bbs = hostile.bbs;
  const fs::path sandbox = bbs.root / "Z", logs = bbs.root / "SANITIZER";
  fs::create_directories(sandbox);
  fs::create_directories(logs);
  // Only the BBS's own drive and a drive of its own: a typed path reaches
  // nothing else. The shell and the editors are a program that does
  // nothing, whatever the monkey types into Setup.
  const std::vector<std::string> args = {"--drive", "C=" + bbs.root.string(), "--drive", "Z=" + sandbox.string(),
                                         "--printer", (bbs.root / "LPT1").string()};
  auto sanitizerOptions = [&](const char* name, const std::string& log) {
    const char* given = std::getenv(name);
    return std::string(given ? std::string(given) + ":" : "") + "log_path=" + (logs / log).string();
  };
  const std::vector<std::pair<std::string, std::string>> env = {
      {"COMSPEC", "/bin/true"},
      {"ASAN_OPTIONS", sanitizerOptions("ASAN_OPTIONS", "asan")},
      {"UBSAN_OPTIONS", sanitizerOptions("UBSAN_OPTIONS", "ubsan") + ":print_stacktrace=1"},
      {"ESCDELAY", "25"}};

  Monkey monkey(seed);
  int starts = 0;
  std::vector<std::string> endings;  // how each run of Kestrel ended, when not by Quit
  auto tmux = std::make_unique<Tmux>();
  auto start = [&] {
    tmux = std::make_unique<Tmux>();
    ++starts;
    // Up and waiting, whatever it shows first (the grid, a question about a
    // rescue file, a message).
    return tmux->StartKestrel(args, bbs.home.string(), env) &&
           testing_support::WaitFor([&] { return tmux->ProgramPid() > 0; }) &&
           tmux->WaitUntilIdle(tmux->ProgramPid());
  };
  ASSERT_TRUE(start()) << tmux->Capture();
  int burst = 0;
  for (; burst < bursts && (seconds == 0 || std::chrono::steady_clock::now() < until); ++burst) {
    if (monkey.Resizes()) {
      auto [columns, rows] = monkey.Size();
      tmux->Resize(columns, rows);
    }
    const std::string bytes = monkey.Burst();
    tmux->SendBytes(bytes);
    // The probe: something else writes over the terminal, and F12 must
    // bring Kestrel's screen back wherever it is, within FreezeMs.
    const int pid = tmux->ProgramPid();
    // A burst that ends in Esc waits out the escape delay first, or the
    // probe's key would read as Alt and F12; Kestrel may also be busy with
    // its own polling (a held button) and not idle at all.
    if (pid > 0) tmux->WaitUntilIdle(pid, SettleMs);
    const std::string beforeProbe = tmux->Capture();
    const bool answered = tmux->Exited() || (tmux->WriteToTerminal(ProbeMark) && (tmux->SendBytes(RepaintKey), true) &&
                                             tmux->WaitUntilGone("MONKEY PROBE", FreezeMs));
    if (!answered && !tmux->Exited()) {
      ADD_FAILURE() << "burst " << burst << ": Kestrel (pid " << pid << ") did not repaint nor end " << FreezeMs
                    << " ms after F12; state " << testing_support::ProcessState(pid) << ", in "
                    << testing_support::CommandOutput("cat /proc/" + std::to_string(pid) + "/syscall") << "after "
                    << ::testing::PrintToString(bytes) << "\n"
                    << beforeProbe;
      break;
    }
    if (tmux->Exited()) {
      const int status = tmux->ExitStatus();
      if (status != 0) endings.push_back("burst " + std::to_string(burst) + ": status " + std::to_string(status));
      if (status >= 128 || !fs::is_empty(logs)) break;
      tmux->Resize(80, 25);
      ASSERT_TRUE(start()) << tmux->Capture();
    }
  }
  tmux.reset();  // ends the last Kestrel with its terminal

  std::string reports;
  for (const auto& entry : fs::directory_iterator(logs)) {
    std::ifstream in(entry.path());
    reports += std::string(std::istreambuf_iterator<char>(in), {}) + "\n";
  }
  EXPECT_EQ(reports, "") << "a sanitizer report";
  EXPECT_TRUE(endings.empty()) << ::testing::PrintToString(endings);
  const std::vector<uint8_t> victim = bbs.ReadBytes(hostile.victim);
  EXPECT_EQ(std::string(victim.begin(), victim.end()), hostile.victimBytes);
  for (const auto& entry : fs::recursive_directory_iterator(bbs.root)) {
    std::error_code ec;
    if (!entry.is_regular_file(ec) || entry.is_symlink(ec) || !IsRecordFile(entry.path())) continue;
    if (entry.path() == hostile.half) continue;  // checked below
    EXPECT_EQ(entry.file_size() % kestrel::RecordSize, 0u) << entry.path() << " is no longer whole records";
  }
  std::vector<uint8_t> half = bbs.ReadBytes(hostile.half);
  if (!half.empty() && half.size() % kestrel::RecordSize != 0) {
    EXPECT_EQ(std::string(half.begin(), half.end()), hostile.halfBytes) << "HALF.MNU was changed but not made whole";
  }
  EXPECT_FALSE(fs::exists(bbs.text / "HACKED"));
  EXPECT_FALSE(fs::exists(bbs.menus / "HACKED"));
  std::printf("[ figures  ] monkey seed %u: %d bursts of %d events, Kestrel started %d times\n", seed, burst,
              EventsPerBurst, starts);
}

}  // namespace
