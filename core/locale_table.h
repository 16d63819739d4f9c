#pragma once
// The translation table: every English text the game draws is written as its key, and the
// table holds what each language shows in its place. English, in both its forms, has no
// entries: its text is the key.

#include <map>
#include <string>
#include <string_view>

namespace qx3 {

class Game;

struct LocaleTable {
    // Key -> (language id -> text). A language missing from a key's map shows the key.
    std::map<std::string, std::map<int, std::string>, std::less<>> entries;
};

// The intro story's three captions, in the order the story shows them.
inline constexpr std::string_view story_caption[] = {
    "one quiet day in the desert...",
    "monsters came out of the sand !",
    "grab a gun and fight back, friend !",
};

// The two lines of a tutorial lesson; the hint band joins them with a full stop and a break.
struct LessonText {
    std::string_view first, second;
};

// Lessons 2 to 5, from the first.
inline constexpr LessonText lesson_text[] = {
    {"climb over the wall", "hold 1 and tap 2"},
    {"once more, climb over the wall", "hold 1 and tap 2"},
    {"hold jump and tap the arrows#to climb between two walls", ""},
    {"hold jump to cling to the wall", "wait a little before the jump"},
};

// The text the system share sheet sends: the one key that keeps its capitals, as it is
// never drawn.
inline constexpr std::string_view share_text = "Cool game! Play it";

// Builds the table (at its place in the boot order); building again starts afresh.
void sc_locale_config(Game& g);

} // namespace qx3
