/*
 * Lists the human managers found in the people table, each paired with the club that managedClub
 * derives from his contracts or team.
 */
#include "core/model/humanmanagers.h"

#include <typeinfo>

#include "core/model/club.h"
#include "core/model/personcontainer.h"
#include "core/model/personkinds.h"

namespace varrow {

Club* managedClub(const Person& person) {
    // A contract whose employer turns out not to be a Club does not end the search; the next
    // source is tried.
    if (const Contract* contract = person.contracts.clubContract())
        if (auto* club = dynamic_cast<Club*>(contract->employer)) return club;
    if (const Contract* contract = person.contracts.anyClubContract())
        if (auto* club = dynamic_cast<Club*>(contract->employer)) return club;
    return person.team ? dynamic_cast<Club*>(person.team->owner) : nullptr;
}

std::vector<HumanManager> findHumanManagers(const PersonContainer& people) {
    std::vector<HumanManager> managers;
    for (const int32_t position : people.humanManagerPositions()) {
        DatabaseRecord* record = people.byIndex(position);
        // The exact type is compared, so a class derived from HumanNonPlayer is left out. The null
        // test comes first because typeid needs a record to look at.
        if (!record || typeid(*record) != typeid(HumanNonPlayer)) continue;
        auto* manager = static_cast<HumanNonPlayer*>(record);
        managers.push_back({manager, managedClub(*manager)});
    }
    return managers;
}

}  // namespace varrow
