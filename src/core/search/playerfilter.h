#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "core/base/loadevents.h"
#include "core/search/searchcriteria.h"

namespace varrow {

class EarlierSave;
class Person;
class PersonData;
class PlayerData;
class PlayingData;
class SaveGameDatabase;

// A player as a search walks him: the person and the records most criteria read, looked up once per
// search, so that a pass reads one value of one record per player and nothing else.
struct SearchedPlayer {
    Person* person;
    const PlayerData* playerData;
    const PlayingData* playingData;
    const PersonData* personData;
};

class ProgressSteps;

// One criterion of the player search: whether the user has set it, and the pass that removes the
// players who fail it.
struct FilterItem {
    std::function<bool(const SearchCriteria&)> isActive;
    QString statusText;
    // The criterion's pass over the list, with its test compiled into the walk: from the last player
    // to the first, survivors move down to the end of the list in their order and the progress
    // advances after each player. With lookUp, the walk first looks up the records of each player it
    // visits. Returns the position of the first survivor.
    std::function<size_t(std::vector<SearchedPlayer>& players, ProgressSteps& progress, bool lookUp)> pass;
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
    // The earlier save that ability growth is counted from (not owned); without one, nobody has grown.
    void setEarlierSave(const EarlierSave* earlier) { m_earlier = earlier; }

    // Runs onShowCriteria when it is set; when the user does not confirm, returns false and leaves the
    // list as it was. Otherwise the list becomes every player of the bound game in table order, less
    // those an active criterion rejects, and the result is true.
    bool execute(std::vector<Person*>& players);
    // The search itself, with the criteria as they stand and nothing shown: every player of the bound
    // game in table order, less those an active criterion rejects.
    void findPlayers(std::vector<Person*>& players);

    SearchCriteria& criteria() { return m_criteria; }
    const SearchCriteria& criteria() const { return m_criteria; }
    // The 100 criteria in the order they are applied.
    const std::vector<FilterItem>& items() const { return m_items; }

    ShowCriteria onShowCriteria;

private:
    void fillPlayers(std::vector<Person*>& players) const;
    void apply(const FilterItem& item, std::vector<SearchedPlayer>& players, bool lookUp) const;

    // The four kinds of criterion by the control that sets them: a text that is not empty, a range
    // that is not at its off values, a checked box, a list with an item selected. A test or a value
    // takes either the walked player or his person.
    template <class Test>
    FilterItem text(QString statusText, QString SearchCriteria::*edit, Test rejects) const;
    template <class Value>
    FilterItem range(QString statusText, IntegerField SearchCriteria::*min, IntegerField SearchCriteria::*max,
                     Value value) const;
    template <class Test>
    FilterItem check(QString statusText, bool SearchCriteria::*box, Test rejects) const;
    template <class Combo, class Test>
    FilterItem choice(QString statusText, Combo SearchCriteria::*combo, Test rejects) const;

    bool rejectsContract(const Person& person) const;
    bool rejectsBosman(const Person& person) const;
    bool rejectsTransferStatus(const Person& person) const;
    bool rejectsSquadStatus(const Person& person) const;
    bool rejectsContractType(const Person& person) const;
    bool rejectsAbilityChange(const SearchedPlayer& player) const;
    int32_t age(const Person& person) const;

    SaveGameDatabase* m_database = nullptr;
    const EarlierSave* m_earlier = nullptr;
    SearchCriteria m_criteria;
    std::vector<FilterItem> m_items;
    // The walked list of a search; empty between searches, but it keeps its memory for the next.
    std::vector<SearchedPlayer> m_walked;
};

// How many of the criteria the user has set.
int32_t countSetCriteria(const SearchCriteria& criteria);

}  // namespace varrow
