/*
 * Tests the scripted console's own accounting: leftovers reported by its destructor, and a check
 * run in its place between two keys.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "kit/Input.h"
#include "kit/Kit.h"
#include "support/ScriptedConsole.h"

using testing_support::ScriptedConsole;

// A check that never ran, or a key never read, fails the test that queued it.
TEST(ScriptedConsole, AScriptNotUsedUpFailsTheTest) {
  // The console must go out of scope inside the statement, as its destructor adds the failure.
  EXPECT_NONFATAL_FAILURE(
      {
        ScriptedConsole console;
        kit::Kit kit(console);
        console.Type("a").Then([] {});
        EXPECT_EQ(kit::ReadKey(kit), kit::Char('a'));
      },
      "1 checks never reached");
  EXPECT_NONFATAL_FAILURE(
      {
        ScriptedConsole console;
        console.Type("ab");
      },
      "2 input events");
}

TEST(ScriptedConsole, AScriptUsedUpPasses) {
  ScriptedConsole console;
  kit::Kit kit(console);
  bool ran = false;
  console.Type("a").Then([&] { ran = true; }).Type("b");
  EXPECT_EQ(kit::ReadKey(kit), kit::Char('a'));
  // The check stands before b in the queue, so this read has to run it first.
  EXPECT_EQ(kit::ReadKey(kit), kit::Char('b'));
  EXPECT_TRUE(ran);
  EXPECT_TRUE(console.Done());
}
