// The scripted input: from a given step on, which keys and touches are held.

#include "engine/input.h"
#include "engine/input_script.h"

#include <gtest/gtest.h>

namespace qx3 {
namespace {

// Tests that a written script drives Input as real keys and fingers would. read parses the text,
// feed brings the Input to what the line in force at a step names, and begin_step turns that into
// held, pressed and released. A line stays in force until the next one, so at each step feed has
// to come before begin_step.
TEST(InputScript, HoldsWhatEachLineNamesUntilTheNext)
{
    InputScript script;
    ASSERT_TRUE(script.read("# run right, then jump too\n"
                            "0 key right\n"
                            "2 key right key up touch 4 100 50\n"
                            "3 key 39 touch 4 120 60 back\n"
                            "5\n"))
        << script.error();
    Input in;
    auto step = [&](long n) {
        script.feed(n, in);
        in.begin_step();
    };
    step(0);
    EXPECT_TRUE(in.key_pressed(vk::right));
    step(1);
    EXPECT_TRUE(in.key_held(vk::right));
    EXPECT_FALSE(in.key_pressed(vk::right));
    step(2);
    EXPECT_TRUE(in.key_pressed(vk::up));
    EXPECT_TRUE(in.touch(0).pressed);
    EXPECT_EQ(in.touch(0).x, 100);
    // Code 39 is the right key, so right stays held under its other name, while up is no longer
    // named and is released.
    step(3);
    EXPECT_TRUE(in.key_released(vk::up));
    EXPECT_TRUE(in.key_held(vk::right));
    EXPECT_FALSE(in.touch(0).pressed) << "the same finger moves";
    EXPECT_EQ(in.touch(0).x, 120);
    EXPECT_TRUE(in.back_pressed());
    step(4);
    EXPECT_FALSE(in.back_pressed());
    // A line with a step number alone names nothing, which lets go of whatever was held.
    step(5);
    EXPECT_TRUE(in.key_released(vk::right));
    EXPECT_TRUE(in.touch(0).released);
}

TEST(InputScript, NamesKeysByNameLetterOrCode)
{
    EXPECT_EQ(script_key("left"), 37);
    EXPECT_EQ(script_key("enter"), 13);
    EXPECT_EQ(script_key("rctrl"), 163);
    EXPECT_EQ(script_key("a"), 65);
    // A single digit is the key with that digit, not a code: "7" gives 55. Longer numbers are
    // codes, and 0 answers a name or code that is no key.
    EXPECT_EQ(script_key("7"), 55);
    EXPECT_EQ(script_key("39"), 39);
    EXPECT_EQ(script_key("jump"), 0);
    EXPECT_EQ(script_key("300"), 0);
}

TEST(InputScript, AMistakeNamesItsLineAndKeepsNothing)
{
    struct Case {
        const char* text;
        const char* error;
    };
    for (auto [text, error] :
         {Case{"0 key right\nx key up\n", "line 2: \"x\" is not a step number"},
          Case{"0 key jump\n", "line 1: \"jump\" is not a key"},
          Case{"0 touch 1 2\n", "line 1: \"touch\" is not key, touch or back"},
          Case{"0 touch a 2 3\n", "line 1: a touch is written \"touch ID X Y\""},
          Case{"-3 key up\n", "line 1: \"-3\" is not a step number"},
          Case{"# run\n5 key up\n9\n5 key left\n", "line 4: step 5 is already given on line 2"}}) {
        InputScript script;
        ASSERT_TRUE(script.read("0 key left\n"));
        EXPECT_FALSE(script.read(text));
        EXPECT_EQ(script.error(), error);
        Input in;
        script.feed(0, in);
        in.begin_step();
        EXPECT_TRUE(in.key_held(vk::left)) << "the script read before stays whole";
    }
}

TEST(InputScript, AMissingFileIsAClearError)
{
    InputScript script;
    EXPECT_FALSE(script.load("/nonexistent/run.txt"));
    EXPECT_EQ(script.error(), "cannot read /nonexistent/run.txt");
}

} // namespace
} // namespace qx3
