// Lists kept as one text: they read back as written, and a damaged text reads as empty or
// with the damaged elements left out.

#include "core/list_text.h"

#include <gtest/gtest.h>

namespace qx3 {
namespace {

using List = std::vector<std::string>;

TEST(ListText, ReadsBackAsWritten)
{
    for (const List& list : {List{}, List{"korvel_qx1"}, List{"thug", "ninja_girl", "s_3.5-x"},
                             List{"a,b", "50% off", "line\nbreak", "list:", "[x] = y"}})
        EXPECT_EQ(sc_list_read(sc_list_write(list)), list);
}

TEST(ListText, DamagedTextsReadAsEmptyOrFiltered)
{
    struct Case {
        const char* text;
        List list;
    };
    for (auto [text, list] : {Case{"", {}},
                              {"thug,ninja", {}},
                              {"garbage \x01\x02", {}},
                              {"list:", {}},
                              {"list:,,", {}},
                              {"list:thug,bad%zz,ninja", {"thug", "ninja"}},
                              {"list:thug,half%4", {"thug"}},
                              {"list:spa ce,thug", {"thug"}},
                              {"list:%41%42", {"AB"}}})
        EXPECT_EQ(sc_list_read(text), list) << text;
}

} // namespace
} // namespace qx3
