/*
 * Checks how script text becomes a list of commands, and which error a bad script gives. One test
 * parses a script that uses each command form it covers and reads back the operation, numbers,
 * text and line number of the results. The other feeds in faulty scripts one at a time and
 * compares the whole message, so a change of wording in the parser has to be matched here.
 */
#include "app/Script.h"

#include <gtest/gtest.h>

using namespace app;

TEST(ScriptParser, ReadsEveryCommandWithItsLine) {
  auto result = ParseScript(
      "# a comment line\n"
      "wait 2.5\n"
      "frames 3   # trailing comment\n"
      "press 540 960\n"
      "move 600 900\n"
      "release\n"
      "\n"
      "drag 100 200 300 400 0.5\n"
      "tap Canvas/Home/Play\n"
      "scratch card:right:0 0.75\n"
      "background\n"
      "foreground\n"
      "dump out/state.json\n"
      "quit\n"
      "inspect Canvas/HUD/Hint out/hint.json\n");
  // Fatal, like the size check after it, because the lines below index into Commands.
  ASSERT_TRUE(result.Ok()) << result.Error;
  // Fifteen lines give thirteen commands: the comment line and the blank line yield none.
  ASSERT_EQ(result.Commands.size(), 13u);
  EXPECT_EQ(result.Commands[0].Op, ScriptOp::Wait);
  EXPECT_FLOAT_EQ(result.Commands[0].Numbers[0], 2.5f);
  EXPECT_EQ(result.Commands[0].Line, 2);
  EXPECT_EQ(result.Commands[1].Numbers[0], 3);
  EXPECT_EQ(result.Commands[4].Op, ScriptOp::Release);
  EXPECT_EQ(result.Commands[5].Op, ScriptOp::Drag);
  EXPECT_EQ(result.Commands[5].Numbers, (std::vector<float>{100, 200, 300, 400, 0.5f}));
  EXPECT_EQ(result.Commands[5].Line, 8);
  EXPECT_EQ(result.Commands[6].Text, "Canvas/Home/Play");
  EXPECT_EQ(result.Commands[10].Text, "out/state.json");
  EXPECT_EQ(result.Commands[7].Op, ScriptOp::Scratch);
  EXPECT_EQ(result.Commands[7].Text, "card:right:0");
  // The target goes to Text, so the fraction is the first number although it is the second
  // argument.
  EXPECT_EQ(result.Commands[7].Numbers, (std::vector<float>{0.75f}));
  EXPECT_EQ(result.Commands[8].Op, ScriptOp::Background);
  EXPECT_EQ(result.Commands[9].Op, ScriptOp::Foreground);
  EXPECT_EQ(result.Commands[11].Op, ScriptOp::Quit);
  EXPECT_EQ(result.Commands[12].Op, ScriptOp::Inspect);
  EXPECT_EQ(result.Commands[12].Text, "Canvas/HUD/Hint");
  // inspect fills both strings, the object's path in Text and the output in File, whereas dump
  // puts its output path in Text.
  EXPECT_EQ(result.Commands[12].File, "out/hint.json");
}

TEST(ScriptParser, BadLinesNameTheirLineAndTheFault) {
  struct Case {
    const char* script;
    const char* error;
  } cases[] = {
      {"wait 1\njump 3\n", "line 2: unknown command 'jump'"},
      {"press 10\n", "line 1: 'press' takes 2 argument(s), got 1"},
      {"press 10 abc\n", "line 1: 'abc' is not a number"},
      {"wait -1\n", "line 1: wait needs a duration of 0 seconds or more"},
      {"frames 1.5\n", "line 1: frames needs a whole number of 0 or more"},
      {"wait nan\n", "line 1: 'nan' is not a number"},
      {"tap\n", "line 1: 'tap' takes 1 argument(s), got 0"},
      {"release now\n", "line 1: 'release' takes 0 argument(s), got 1"},
      {"scratch card:right:0\n", "line 1: 'scratch' takes 2 argument(s), got 1"},
      {"scratch card:right:0 1.5\n", "line 1: scratch needs a fraction from 0 to 1"},
      {"scratch 0.5 card:right:0\n", "line 1: 'card:right:0' is not a number"},
      {"\n\ndrag 1 2 3 4 -2\n", "line 3: drag needs a duration of 0 seconds or more"},
      {"inspect Canvas/HUD\n", "line 1: 'inspect' takes 2 argument(s), got 1"},
  };
  for (const Case& c : cases) {
    auto result = ParseScript(c.script);
    EXPECT_FALSE(result.Ok()) << c.script;
    EXPECT_EQ(result.Error, c.error) << c.script;
    EXPECT_TRUE(result.Commands.empty());
  }
}
