/*
 * Compares a player with the strongest member of a club's squads who shares his best position
 * group. The text function takes that group from his scout rating, has the squad walk pick the
 * winner and formats the result. Nothing is cached, so each squad check or walk lists the members
 * again.
 */
#include "core/search/myclub.h"

#include <algorithm>

#include "core/model/club.h"
#include "core/model/person.h"
#include "core/model/playerdata.h"
#include "core/model/playerinfotext.h"
#include "core/search/resultcolumns.h"
#include "core/search/teamsearch.h"

namespace varrow {

namespace {

const PlayerScoutRating* ratingOf(const Person& person) {
    const PlayerView* player = const_cast<Person&>(person).asPlayer();
    return player ? player->scoutRating() : nullptr;
}

}  // namespace

bool playsForClub(const Club& club, const Person& person) {
    const std::vector<Person*> members = squadMembers(&club, nullptr);
    return std::find(members.begin(), members.end(), &person) != members.end();
}

Person* bestOfClub(const Club& club, ScoutGroup group) {
    if (group == ScoutGroup::None) return nullptr;
    Person* best = nullptr;
    double bestRating = 0;
    for (Person* person : squadMembers(&club, nullptr)) {
        const PlayerScoutRating* rating = ratingOf(*person);
        if (!rating || rating->bestGroup() != group) continue;
        // Testing best first lets even a rating of 0 be picked; ratings of 0, 71 and 71 leave the
        // second member chosen.
        if (!best || rating->groupRating(group) > bestRating) {
            best = person;
            bestRating = rating->groupRating(group);
        }
    }
    return best;
}

QString yourBestHereText(const Club* club, const Person& player) {
    const PlayerScoutRating* rating = ratingOf(player);
    if (!club || !rating || playsForClub(*club, player)) return QString();
    const ScoutGroup group = rating->bestGroup();
    const Person* best = bestOfClub(*club, group);
    if (!best) return QString();
    // asPlayer() cannot be null here, because bestOfClub returns only members whose scout rating
    // was reached through it.
    const PlayerData* data = const_cast<Person*>(best)->asPlayer()->playerData();
    return QStringLiteral("Your best here: %1 (Ability %2, Scout Rating %3)")
        .arg(best->displayName(), QString::number(data ? data->currentAbility : 0),
             formatPercent(ratingOf(*best)->groupRating(group)));
}

}  // namespace varrow
