#include "core/search/similarplayers.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/model/person.h"
#include "core/model/playerdata.h"
#include "core/model/playerscoutrating.h"
#include "core/model/playingdata.h"

namespace varrow {

namespace {

enum AttributeSet : uint8_t { Outfield = 1, Goalkeeping = 2, Both = Outfield | Goalkeeping };

struct ComparedAttribute {
    Attribute attribute;
    uint8_t sets;
};

using enum Attribute;

// The attributes that say what kind of player someone is. Left out: the feet (which one he favours,
// not how good he is), a keeper's habits where more is not better (eccentricity, tendency to punch),
// and the hidden ones that say how reliable he is rather than how he plays (consistency, dirtiness,
// important matches, injury proneness, versatility).
// clang-format off
constexpr ComparedAttribute comparedAttributes[] = {
    {Crossing,       Outfield},    {Dribbling,      Outfield},    {Finishing,      Outfield},
    {Heading,        Outfield},    {LongShots,      Outfield},    {Marking,        Outfield},
    {OffTheBall,     Outfield},    {Passing,        Both},        {Penalties,      Outfield},
    {Tackling,       Outfield},    {Creativity,     Outfield},    {Handling,       Goalkeeping},
    {AerialAbility,  Goalkeeping}, {CommandOfArea,  Goalkeeping}, {Communication,  Goalkeeping},
    {Kicking,        Goalkeeping}, {Throwing,       Goalkeeping}, {Anticipation,   Both},
    {Decisions,      Both},        {OneOnOnes,      Both},        {Positioning,    Both},
    {Reflexes,       Goalkeeping}, {FirstTouch,     Outfield},    {Technique,      Outfield},
    {Flair,          Outfield},    {Corners,        Outfield},    {Teamwork,       Both},
    {WorkRate,       Both},        {LongThrows,     Outfield},    {RushingOut,     Goalkeeping},
    {Acceleration,   Both},        {FreeKicks,      Outfield},    {Strength,       Both},
    {Stamina,        Both},        {Pace,           Both},        {Jumping,        Both},
    {Influence,      Both},        {Balance,        Both},        {Bravery,        Both},
    {Aggression,     Both},        {Agility,        Both},        {NaturalFitness, Both},
    {Determination,  Both},        {Composure,      Both},        {Concentration,  Both},
};
// clang-format on

constexpr int MaxStep = 19;

// An attribute on the 1-20 scale; a value a damaged file stores outside it counts as the nearest end.
int scaled(int8_t value) {
    return std::clamp<int>(value, 1, 20);
}

// The player's side of the comparison, worked out once for all candidates: the bytes compared, his
// values and their weights.
class Likeness {
public:
    Likeness(const PlayingData& player, bool goalkeeper) {
        const uint8_t set = goalkeeper ? Goalkeeping : Outfield;
        for (const ComparedAttribute& compared : comparedAttributes) {
            if (!(compared.sets & set)) continue;
            const int value = scaled(player.attribute(compared.attribute));
            m_terms[m_count++] = {static_cast<uint8_t>(attributeByte(compared.attribute)), value};
            m_weightSum += value;
        }
    }

    // The weighted sum of squared differences: the smaller, the more alike.
    int squares(const PlayingData& candidate) const {
        int sum = 0;
        for (size_t i = 0; i < m_count; ++i) {
            const int difference = m_terms[i].value - scaled(candidate.values[m_terms[i].byte]);
            sum += m_terms[i].value * difference * difference;
        }
        return sum;
    }

    double percent(int squares) const {
        const double distance = std::sqrt(static_cast<double>(squares) / m_weightSum);
        return 100.0 * (1.0 - distance / MaxStep);
    }

private:
    struct Term {
        uint8_t byte;
        int value;  // also the weight
    };
    std::array<Term, std::size(comparedAttributes)> m_terms{};
    size_t m_count = 0;
    int m_weightSum = 0;
};

const PlayingData* playingOf(const PlayerView& player) {
    const PlayerData* data = player.playerData();
    return data ? data->playingData : nullptr;
}

}  // namespace

double similarity(const PlayingData& player, const PlayingData& candidate, bool goalkeeper) {
    const Likeness likeness(player, goalkeeper);
    return likeness.percent(likeness.squares(candidate));
}

std::vector<SimilarPlayer> findSimilarPlayers(const Person& player, const std::vector<Person*>& candidates,
                                              int32_t count) {
    const PlayerView* view = const_cast<Person&>(player).asPlayer();
    const PlayingData* playing = view ? playingOf(*view) : nullptr;
    if (!playing || count <= 0) return {};
    const ScoutGroup group = view->scoutRating()->bestGroup();
    const Likeness likeness(*playing, group == ScoutGroup::Goalkeeper);

    struct Scored {
        int squares;
        uint32_t candidate;
        bool operator<(const Scored& other) const {
            return squares != other.squares ? squares < other.squares : candidate < other.candidate;
        }
    };
    std::vector<Scored> scored;
    for (size_t i = 0; i < candidates.size(); ++i) {
        Person* candidate = candidates[i];
        if (!candidate || candidate == &player) continue;
        const PlayerView* other = candidate->asPlayer();
        if (!other || other->scoutRating()->bestGroup() != group) continue;
        if (const PlayingData* theirs = playingOf(*other))
            scored.push_back({likeness.squares(*theirs), static_cast<uint32_t>(i)});
    }
    const auto kept = std::min(scored.size(), static_cast<size_t>(count));
    std::partial_sort(scored.begin(), scored.begin() + static_cast<std::ptrdiff_t>(kept), scored.end());

    std::vector<SimilarPlayer> found;
    found.reserve(kept);
    for (size_t i = 0; i < kept; ++i)
        found.push_back({candidates[scored[i].candidate], likeness.percent(scored[i].squares)});
    return found;
}

}  // namespace varrow
