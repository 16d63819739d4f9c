// The weighted pick, counted over every draw.

#include "core/choose_count.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace qx3 {
namespace {

using Pairs = std::vector<std::pair<char, int>>;

// Calls the pick with each draw from 0 up to and including the sum of the counts. A pair that wins
// no draw gets no entry, so an expected map must leave it out, not give it 0.
std::map<char, int> every_draw(const Pairs& pairs)
{
    int sum = 0;
    for (auto& p : pairs)
        sum += p.second;
    std::map<char, int> wins;
    for (int r = 0; r <= sum; ++r)
        ++wins[sc_choose_count_at(std::span<const std::pair<char, int>>(pairs), r)];
    return wins;
}

TEST(ChooseCount, TheFirstPairAlsoWinsTheZeroDraw)
{
    struct Case {
        Pairs pairs;
        std::map<char, int> wins;
    };
    // Counts 3, 0 and 2 make six draws: 0 to 3 go to 'a', 4 and 5 to 'c'.
    const Case cases[] = {
        {{{'a', 1}, {'b', 1}}, {{'a', 2}, {'b', 1}}},
        {{{'a', 0}, {'b', 5}}, {{'a', 1}, {'b', 5}}},
        {{{'a', 3}, {'b', 0}, {'c', 2}}, {{'a', 4}, {'c', 2}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(every_draw(c.pairs), c.wins);
}

TEST(ChooseCount, DrawsFromTheWholeRange)
{
    Random random(3);
    const Pairs pairs{{'a', 0}, {'b', 5}};
    int a = 0;
    for (int i = 0; i < 600; ++i)
        a += sc_choose_count(random, std::span<const std::pair<char, int>>(pairs)) == 'a';
    // One draw in six, the zero, goes to 'a', so about 600 / 6 = 100 hits are expected.
    EXPECT_GT(a, 50);
    EXPECT_LT(a, 150);
}

TEST(ChooseCount, PicksNothingWhereNothingHasAChance)
{
    Random random(3);
    // One negative count spoils the whole pick, even where the sum stays positive, as 3 - 1 = 2.
    for (const Pairs& pairs : {Pairs{}, Pairs{{'a', 0}}, Pairs{{'a', 0}, {'b', 0}},
                               Pairs{{'a', -2}, {'b', 1}}, Pairs{{'a', 3}, {'b', -1}}}) {
        EXPECT_EQ(sc_choose_count(random, std::span<const std::pair<char, int>>(pairs)),
                  std::nullopt)
            << pairs.size() << " pairs";
    }
}

} // namespace
} // namespace qx3
