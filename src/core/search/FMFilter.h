#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "database/LoadEvents.h"
#include "search/SearchCriteria.h"

namespace varrow {

class TFMPerson;
class TFMSaveGameDatabase;

// One criterion of the player search: whether the user has set it, and whether a player fails it.
struct TFMFilterItem {
    std::function<bool()> IsActive;
    std::function<bool(TFMPerson&)> Rejects;
    QString StatusText;
};

// The player search filter. It holds the criteria the search window edits and, on a search, lists
// every player of the bound game and removes those that fail a criterion the user has set.
class TFMFilter : public TLoadEvents {
public:
    // Shows the criteria modally for editing; true when the user confirmed with OK.
    using TShowCriteria = std::function<bool(TSearchCriteria&)>;

    TFMFilter();
    TFMFilter(const TFMFilter&) = delete;
    TFMFilter& operator=(const TFMFilter&) = delete;

    // Remembers the database (not owned; may be nullptr) and refills the nation, based and division
    // lists from it, which leaves those three criteria off.
    void BindDatabase(TFMSaveGameDatabase* database);

    // Runs OnShowCriteria when it is set; when the user does not confirm, returns false and leaves the
    // list as it was. Otherwise the list becomes every player of the bound game in table order, less
    // those an active criterion rejects, and the result is true.
    bool Execute(std::vector<TFMPerson*>& players);

    TSearchCriteria& Criteria() { return FCriteria; }
    const TSearchCriteria& Criteria() const { return FCriteria; }
    // The 100 criteria in the order they are applied.
    const std::vector<TFMFilterItem>& Items() const { return FItems; }

    TShowCriteria OnShowCriteria;

private:
    void FillPlayers(std::vector<TFMPerson*>& players) const;
    void Apply(const TFMFilterItem& item, std::vector<TFMPerson*>& players) const;

    // The four kinds of criterion by the control that sets them: a text that is not empty, a range
    // that is not at its off values, a checked box, a list with an item selected.
    TFMFilterItem Text(QString statusText, QString TSearchCriteria::*edit,
                       std::function<bool(TFMPerson&)> rejects) const;
    template <class Value>
    TFMFilterItem Range(QString statusText, TSpinEdit TSearchCriteria::*min, TSpinEdit TSearchCriteria::*max,
                        Value value) const;
    TFMFilterItem Check(QString statusText, bool TSearchCriteria::*box,
                        std::function<bool(TFMPerson&)> rejects) const;
    template <class Combo>
    TFMFilterItem Choice(QString statusText, Combo TSearchCriteria::*combo,
                         std::function<bool(TFMPerson&)> rejects) const;

    bool RejectsName(const TFMPerson& person) const;
    bool RejectsContract(const TFMPerson& person) const;
    bool RejectsBosman(const TFMPerson& person) const;
    bool RejectsTransferStatus(const TFMPerson& person) const;
    bool RejectsSquadStatus(const TFMPerson& person) const;
    bool RejectsContractType(const TFMPerson& person) const;
    int32_t Age(const TFMPerson& person) const;

    TFMSaveGameDatabase* FDatabase = nullptr;
    TSearchCriteria FCriteria;
    std::vector<TFMFilterItem> FItems;
};

}  // namespace varrow
