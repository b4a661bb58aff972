#pragma once

#include <QString>

namespace varrow {

class TFMPersonData;
class TFMPlayerData;

// A player's scout rating: for each of seven position groups a weighted score of his personal and
// playing attributes, his rating for the group and his ability, as a percentage of the group's
// maximum; and the best of them among the groups he plays, with a text naming the group.
class TFMPlayerScoutRating {
public:
    // Rates the player from his personal data and his player part (whose attributes must already be
    // rescaled). A player missing either record, or his playing data, is rated 0 in every group.
    void Calculate(TFMPersonData* personData, TFMPlayerData* playerData);

    TFMPersonData* PersonData = nullptr;
    TFMPlayerData* PlayerData = nullptr;
    double GKRating = 0;
    double DRating = 0;
    double DMRating = 0;
    double MRating = 0;
    double AMRating = 0;
    double WRating = 0;
    double ARating = 0;
    double BestRating = 0;

    // BestRating with the group's tag, "73.45 % (GK)", or "0.00 % (?)" when the player plays no
    // group; empty before Calculate. Made when asked for, so that 250,000 players do not carry a
    // string each that only the visible rows of a list ever show.
    QString RatingText() const;

private:
    const char* FBestTag = nullptr;
};

// "73.45 % (GK)": the percentage with two decimals and the user's decimal separator, then the tag.
QString FormatScoutRating(double rating, const char* tag);

}  // namespace varrow
