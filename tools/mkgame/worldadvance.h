#pragma once

#include <cstdint>
#include <vector>

#include "random.h"
#include "worldplan.h"
#include "writer/persondatarecords.h"
#include "writer/personrecords.h"

namespace mkgame {

// The same world some days later, as a later save of the same game holds it: the game date moved on,
// players developed (the young ones mostly up, the old ones mostly down) and their values and
// reputations followed, a few old players retired and each club took in a few youth players.
//
// Everything the advance decides comes from its own random sequence, so the world it starts from is
// drawn exactly as without it: the same people with the same unique ids, names and birthdays.
class WorldAdvance {
public:
    // days 0 leaves the world as it is.
    WorldAdvance(int32_t days, uint64_t seed);

    bool active() const { return m_days > 0; }
    int32_t days() const { return m_days; }

    // The game date days after the planned one.
    fmwriter::StoredDate gameDate(uint16_t plannedDay) const;

    // Picks the players who retire, takes them out of every squad, and adds the youth intake at the
    // end of the people, in their clubs' youth squads. Call once, before any record is written.
    void changePlan(WorldPlan& plan);

    // A retired player is written as a retired person; the records his person part referred to stay
    // in their tables, referred to by nobody.
    bool retires(int32_t person) const;
    // The first person of the youth intake; people before it are the planned world's.
    int32_t firstNewPerson() const { return m_firstNewPerson; }
    int32_t retiredCount() const { return m_retiredCount; }

    // A player's development until the later date: ability and potential, the attributes (those the
    // game keeps relative to the ability follow it when they are rescaled; the others move on their
    // own), the reputations and, rarely, his personality. Returns the new ability and age; the
    // caller works out the value with them.
    struct Development {
        int16_t ability;
        int16_t potential;
        int32_t age;  // at the later date
    };
    Development develop(fmwriter::PersonRecord& person, fmwriter::PlayingDataRecord& playing,
                        fmwriter::PersonDataRecord& personality, int16_t version, uint16_t plannedDay);

    // Full contracts that ran out before the later date were renewed.
    void renewContracts(fmwriter::PersonRecord& person, uint16_t plannedDay);

    // Youth taken in since the earlier save joined their club after it.
    fmwriter::StoredDate joinedSince(uint16_t plannedDay);

private:
    // The change over the whole advance of something that changes by perYear in a year, rounded.
    int32_t overTime(int32_t perYear) const;
    static int32_t ageAt(const fmwriter::StoredDate& birth, const fmwriter::StoredDate& date);

    int32_t m_days;
    Random m_random;
    std::vector<bool> m_retires;  // by person, for the planned people
    int32_t m_retiredCount = 0;
    int32_t m_firstNewPerson = 0;
};

}  // namespace mkgame
