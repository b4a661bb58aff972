#include "core/model/humanmanagers.h"

#include <typeinfo>

#include "core/model/club.h"
#include "core/model/personcontainer.h"
#include "core/model/personkinds.h"

namespace varrow {

Club* managedClub(const Person& person) {
    if (const Contract* contract = person.contracts.clubContract())
        if (auto* club = dynamic_cast<Club*>(contract->employer)) return club;
    if (const Contract* contract = person.contracts.anyClubContract())
        if (auto* club = dynamic_cast<Club*>(contract->employer)) return club;
    return person.team ? dynamic_cast<Club*>(person.team->owner) : nullptr;
}

std::vector<HumanManager> findHumanManagers(const PersonContainer& people) {
    std::vector<HumanManager> managers;
    // A type test per record rather than a cast that searches the class tree: a quarter of a million
    // people are walked for the one or two managers.
    for (int32_t i = 0; i < people.count(); ++i) {
        DatabaseRecord* record = people.byIndex(i);
        if (typeid(*record) != typeid(HumanNonPlayer)) continue;
        auto* manager = static_cast<HumanNonPlayer*>(record);
        managers.push_back({manager, managedClub(*manager)});
    }
    return managers;
}

}  // namespace varrow
