#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>

#include "dos/Errors.h"
#include "dos/Printer.h"
#include "dos/TempTree.h"
#include "support/EnvSetting.h"
#include "support/Tmux.h"

namespace {

using testing_support::TempTree;

TEST(Printer, ListingsAreAppendedToAFile) {
  TempTree tree;
  dos::Printer printer((tree / "LPT1").string());
  for (std::string_view listing : {"first\r\n\f", "second\x1b(0\r\n"}) {
    ASSERT_EQ(printer.BeginListing(), dos::Ok);
    EXPECT_EQ(printer.Write(listing), dos::Ok);
    EXPECT_EQ(printer.EndListing(), dos::Ok);
  }
  EXPECT_EQ(TempTree::Read(tree / "LPT1"), "first\r\n\fsecond\x1b(0\r\n");  // raw bytes

  // The directory is missing, so nothing is opened and the Write that follows has no listing to go
  // to.
  dos::Printer nowhere((tree / "no/LPT1").string());
  EXPECT_EQ(nowhere.BeginListing(), dos::PathNotFound);
  EXPECT_EQ(nowhere.Write("x"), dos::FileNotOpen);
}

// A named pipe as the printer: with a spooler reading it the listing goes
// through; with none, the listing fails at once instead of hanging Kestrel
// in open. The refusal runs in a child that an alarm ends.
TEST(Printer, ANamedPipeWithoutAReaderFailsWithoutBlocking) {
  TempTree tree;
  const std::string fifo = (tree / "LPT1").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  pid_t pid = ::fork();
  if (pid == 0) {
    ::alarm(5);
    // Exit status 0 stands for the refusal, 1 for an open that succeeded without a reader.
    dos::Printer printer(fifo);
    ::_exit(printer.BeginListing() == dos::Ok ? 1 : 0);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status)) << "the open blocked";
  EXPECT_EQ(WEXITSTATUS(status), 0);

  dos::Printer spooled("|cat '" + fifo + "' > '" + (tree / "spool").string() + "'");
  ASSERT_EQ(spooled.BeginListing(), dos::Ok);
  dos::Printer printer(fifo);
  int error = dos::Ok;
  // The command opens the pipe for reading some time after BeginListing has returned, so the open
  // is retried: up to 500 times, 10 ms apart, about 5 seconds.
  for (int tries = 0; tries < 500 && (error = printer.BeginListing()) != dos::Ok; ++tries) ::usleep(10000);
  ASSERT_EQ(error, dos::Ok);
  EXPECT_EQ(printer.Write("page\f"), dos::Ok);
  // The pipe's writer must end first: cat sees the end of its input only then, and the spooler's
  // EndListing waits for cat.
  EXPECT_EQ(printer.EndListing(), dos::Ok);
  EXPECT_EQ(spooled.EndListing(), dos::Ok);
  EXPECT_EQ(TempTree::Read(tree / "spool"), "page\f");
}

TEST(Printer, EachListingIsPipedToTheCommand) {
  TempTree tree;
  // The "end" after each listing shows that the command ran once per listing, not once for both.
  dos::Printer printer("|cat >> '" + (tree / "out").string() + "'; echo end >> '" + (tree / "out").string() + "'");
  for (std::string_view listing : {"one\n", "two\n"}) {
    ASSERT_EQ(printer.BeginListing(), dos::Ok);
    EXPECT_EQ(printer.Write(listing), dos::Ok);
    EXPECT_EQ(printer.EndListing(), dos::Ok);  // waits until the command is done
  }
  EXPECT_EQ(TempTree::Read(tree / "out"), "one\nend\ntwo\nend\n");
}

// As for the shell and the editors: a $COMSPEC that names no program is
// passed over for $SHELL, then /bin/sh.
TEST(Printer, AComspecThatCannotStartFallsBackToTheShell) {
  TempTree tree;
  // The second round has no $SHELL, which leaves /bin/sh to run the command.
  for (const char* shell : {"/bin/sh", static_cast<const char*>(nullptr)}) {
    SCOPED_TRACE(shell ? shell : "no $SHELL");
    testing_support::EnvSetting comspec{"COMSPEC", "/no/such/COMMAND.COM"}, sh{"SHELL", shell};
    dos::Printer printer("|cat > '" + (tree / "out").string() + "'");
    ASSERT_EQ(printer.BeginListing(), dos::Ok);
    EXPECT_EQ(printer.Write("page\f"), dos::Ok);
    EXPECT_EQ(printer.EndListing(), dos::Ok);
    EXPECT_EQ(TempTree::Read(tree / "out"), "page\f");
  }
}

TEST(Printer, WhatTheCommandSaysStaysOffTheScreen) {
  TempTree tree;
  std::string seen = (tree / "stdout").string();
  // The descriptor itself is swapped, since a command inherits descriptors and not this program's
  // stream buffers.
  int saved = ::dup(STDOUT_FILENO);
  int capture = ::open(seen.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  ::dup2(capture, STDOUT_FILENO);
  dos::Printer printer("|cat > /dev/null; echo request id is lp-1; echo oops >&2");
  // EXPECT, not ASSERT, up to the restore below: an early return would leave the test program's
  // output in the capture file.
  EXPECT_EQ(printer.BeginListing(), dos::Ok);
  EXPECT_EQ(printer.Write("page\f"), dos::Ok);
  EXPECT_EQ(printer.EndListing(), dos::Ok);
  ::dup2(saved, STDOUT_FILENO);
  ::close(saved);
  ::close(capture);
  EXPECT_EQ(TempTree::Read(tree / "stdout"), "");
}

TEST(Printer, ACommandThatFailsOrStopsReadingIsAWriteError) {
  // cat takes all the input first, so Write succeeds and the exit status shows only in EndListing.
  dos::Printer failing("|cat > /dev/null; exit 1");
  ASSERT_EQ(failing.BeginListing(), dos::Ok);
  EXPECT_EQ(failing.Write("x"), dos::Ok);
  EXPECT_EQ(failing.EndListing(), dos::DiskWriteError);

  // Without care the broken pipe would end the test program.
  dos::Printer deaf("|exit 0");
  ASSERT_EQ(deaf.BeginListing(), dos::Ok);
  // One megabyte is more than a pipe holds by default, so the write cannot finish unread.
  std::string page(1 << 20, 'x');
  int error = deaf.Write(page);
  int endError = deaf.EndListing();
  // The command itself exits with 0, so the error has to come from the broken pipe; either call
  // may report it, and the first one counts.
  EXPECT_EQ(error ? error : endError, dos::DiskWriteError);
}

// A command that never ends: the wait lasts as long as asked and no
// longer, and giving the listing up ends the command with what it started.
// A command that ends at once is waited for within the time asked.
TEST(Printer, AListingIsWaitedForOnlyAsLongAsAskedAndCanBeGivenUp) {
  using Clock = std::chrono::steady_clock;
  TempTree tree;
  const std::string pidFile = (tree / "pid").string();
  dos::Printer endless("|sleep 20 & echo $! > '" + pidFile + "'; wait");
  ASSERT_EQ(endless.BeginListing(), dos::Ok);
  EXPECT_EQ(endless.Write("page\f"), dos::Ok);
  const Clock::time_point start = Clock::now();
  bool finished = true;
  EXPECT_EQ(endless.FinishListing(200, &finished), dos::Ok);
  EXPECT_FALSE(finished);
  EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(200));
  EXPECT_EQ(endless.FinishListing(0, &finished), dos::Ok);
  EXPECT_FALSE(finished);
  int sleeper = 0;
  ASSERT_TRUE(testing_support::WaitFor([&] { return (std::ifstream(pidFile) >> sleeper) && sleeper > 0; }));
  endless.AbandonListing();
  EXPECT_FALSE(endless.ListingOpen());
  EXPECT_LT(Clock::now() - start, std::chrono::seconds(5));
  EXPECT_TRUE(testing_support::WaitFor([&] { return testing_support::ProcessEnded(sleeper); }))
      << "what the command started outlived it";

  dos::Printer quick("|cat > '" + (tree / "out").string() + "'");
  ASSERT_EQ(quick.BeginListing(), dos::Ok);
  EXPECT_EQ(quick.Write("page\f"), dos::Ok);
  EXPECT_EQ(quick.FinishListing(10000, &finished), dos::Ok);
  EXPECT_TRUE(finished);
  EXPECT_EQ(TempTree::Read(tree / "out"), "page\f");
}

}  // namespace
