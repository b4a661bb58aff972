#pragma once

#include <cstdint>
#include <vector>

namespace varrow {

class Person;
class PlayingData;

// A player found like another, with how alike the two are: 100 for the same attributes, 0 for the
// farthest apart two players can be.
struct SimilarPlayer {
    Person* player;
    double similarity;
};

constexpr int32_t DefaultSimilarCount = 50;

// How alike a candidate's attributes are to the player's, in per cent. It compares the rescaled
// 1-20 attributes of one set: a goalkeeper's (handling, reflexes, ... and what keepers share with
// everyone) for a goalkeeper, the outfield set otherwise. Each attribute is weighted by the player's
// own value for it, so that what he is best at counts most: two strikers who both finish at 18 are
// alike, whatever their throwing. The distance is the root of the weighted mean squared difference
// (0 to 19 steps), and the similarity 100 × (1 - distance / 19).
double similarity(const PlayingData& player, const PlayingData& candidate, bool goalkeeper);

// The count candidates most like the player, most alike first; equally alike candidates keep their
// order. Only candidates of his position group (the group of his best scout rating) take part, and
// never he himself nor anyone without playing data. Empty when the player has no playing data.
std::vector<SimilarPlayer> findSimilarPlayers(const Person& player, const std::vector<Person*>& candidates,
                                              int32_t count = DefaultSimilarCount);

}  // namespace varrow
