#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "core/base/loadevents.h"
#include "core/search/searchcriteria.h"

namespace varrow {

class Person;
class SaveGameDatabase;

// One criterion of the player search: whether the user has set it, and whether a player fails it.
struct FilterItem {
    std::function<bool()> isActive;
    std::function<bool(Person&)> rejects;
    QString statusText;
};

// The player search filter. It holds the criteria the search window edits and, on a search, lists
// every player of the bound game and removes those that fail a criterion the user has set.
class PlayerFilter : public LoadEvents {
public:
    // Shows the criteria modally for editing; true when the user confirmed with OK.
    using ShowCriteria = std::function<bool(SearchCriteria&)>;

    PlayerFilter();
    PlayerFilter(const PlayerFilter&) = delete;
    PlayerFilter& operator=(const PlayerFilter&) = delete;

    // Remembers the database (not owned; may be nullptr) and refills the nation, based and division
    // lists from it, which leaves those three criteria off.
    void bindDatabase(SaveGameDatabase* database);

    // Runs onShowCriteria when it is set; when the user does not confirm, returns false and leaves the
    // list as it was. Otherwise the list becomes every player of the bound game in table order, less
    // those an active criterion rejects, and the result is true.
    bool execute(std::vector<Person*>& players);

    SearchCriteria& criteria() { return m_criteria; }
    const SearchCriteria& criteria() const { return m_criteria; }
    // The 100 criteria in the order they are applied.
    const std::vector<FilterItem>& items() const { return m_items; }

    ShowCriteria onShowCriteria;

private:
    void fillPlayers(std::vector<Person*>& players) const;
    void apply(const FilterItem& item, std::vector<Person*>& players) const;

    // The four kinds of criterion by the control that sets them: a text that is not empty, a range
    // that is not at its off values, a checked box, a list with an item selected.
    FilterItem text(QString statusText, QString SearchCriteria::*edit,
                       std::function<bool(Person&)> rejects) const;
    template <class Value>
    FilterItem range(QString statusText, IntegerField SearchCriteria::*min, IntegerField SearchCriteria::*max,
                        Value value) const;
    FilterItem check(QString statusText, bool SearchCriteria::*box,
                        std::function<bool(Person&)> rejects) const;
    template <class Combo>
    FilterItem choice(QString statusText, Combo SearchCriteria::*combo,
                         std::function<bool(Person&)> rejects) const;

    bool rejectsName(const Person& person) const;
    bool rejectsContract(const Person& person) const;
    bool rejectsBosman(const Person& person) const;
    bool rejectsTransferStatus(const Person& person) const;
    bool rejectsSquadStatus(const Person& person) const;
    bool rejectsContractType(const Person& person) const;
    int32_t age(const Person& person) const;

    SaveGameDatabase* m_database = nullptr;
    SearchCriteria m_criteria;
    std::vector<FilterItem> m_items;
};

}  // namespace varrow
