#pragma once

#include <QString>
#include <cstdint>

namespace varrow {

class PersonData;
class PlayerData;

// The seven groups a player is rated for, in the order the best rating is chosen; None for a player
// who plays none of them.
enum class ScoutGroup : uint8_t {
    None,
    Goalkeeper,
    Defender,
    DefensiveMidfielder,
    Midfielder,
    AttackingMidfielder,
    Winger,
    Attacker,
};

// A player's scout rating: for each of seven position groups a weighted score of his personal and
// playing attributes, his rating for the group and his ability, as a percentage of the group's
// maximum; and the best of them among the groups he plays, with a text naming the group.
class PlayerScoutRating {
public:
    // Rates the player from his personal data and his player part (whose attributes must already be
    // rescaled). A player missing either record, or his playing data, is rated 0 in every group.
    void calculate(PersonData* person, PlayerData* playerData);

    double gkRating = 0;
    double dRating = 0;
    double dmRating = 0;
    double mRating = 0;
    double amRating = 0;
    double wRating = 0;
    double aRating = 0;
    double bestRating = 0;

    // bestRating with the group's tag, "73.45 % (GK)", or "0.00 % (?)" when the player plays no
    // group; empty before Calculate. Made when asked for, so that 250,000 players do not carry a
    // string each that only the visible rows of a list ever show.
    QString ratingText() const;
    // The group tag of bestRating ("GK", "?"); nullptr before Calculate.
    const char* bestTag() const;
    // The group of bestRating: the player's position group.
    ScoutGroup bestGroup() const { return m_bestGroup; }
    // The rating of a group; 0 for None.
    double groupRating(ScoutGroup group) const;

private:
    // The tag follows from the group, so a quarter of a million ratings keep a byte for it, not a pointer.
    ScoutGroup m_bestGroup = ScoutGroup::None;
    bool m_calculated = false;
};

// "73.45 % (GK)": the percentage with two decimals and the user's decimal separator, then the tag.
QString formatScoutRating(double rating, const char* tag);

}  // namespace varrow
