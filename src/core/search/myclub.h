#pragma once

#include <QString>

#include "core/model/playerscoutrating.h"

namespace varrow {

class Club;
class Person;

// Whether the person is in one of the club's squads, as a team search of the club lists them.
bool playsForClub(const Club& club, const Person& person);

// The club's best player in a position group: of its players (every squad) whose position group it
// is, the one rated highest for it; the first listed on a tie. nullptr when it has nobody there.
Person* bestOfClub(const Club& club, ScoutGroup group);

// "Your best here: NAME (Ability N, Scout Rating P %)": the club's best player in the position group
// of a player its manager is looking at. Empty without a club, for the club's own players, for a
// player of no position group, and when the club has nobody in his.
QString yourBestHereText(const Club* club, const Person& player);

}  // namespace varrow
