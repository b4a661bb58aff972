#include "core/search/playerfilter.h"

#include <iterator>
#include <memory>
#include <optional>
#include <type_traits>

#include "core/game/earliersave.h"
#include "core/game/savegamedatabase.h"
#include "core/model/competition.h"
#include "core/model/contract.h"
#include "core/model/nation.h"
#include "core/model/person.h"
#include "core/model/personcontainer.h"
#include "core/model/personname.h"
#include "core/model/playerdata.h"
#include "core/model/playerscoutrating.h"
#include "core/model/playingdata.h"
#include "core/search/namesearch.h"

namespace varrow {

namespace {

using C = SearchCriteria;
using Rating = int8_t (*)(const PlayingData&);

// A range is set once either field leaves its off value: 0 for the minimum, the maximum's default for
// the maximum.
bool rangeSet(const IntegerField& min, const IntegerField& max) {
    return min.value() != 0 || max.value() != max.defaultValue();
}

template <class Value>
bool outside(Value value, const IntegerField& min, const IntegerField& max) {
    return value < min.value() || value > max.value();
}

// A value the player may not have at all; without it he is outside any range.
template <class Value>
bool outside(const std::optional<Value>& value, const IntegerField& min, const IntegerField& max) {
    return !value || outside(*value, min, max);
}

// A test written for a person is handed the walked player's person; one written for the walked player
// reads his looked-up records directly.
template <class Test>
decltype(auto) applyTo(const Test& test, const SearchedPlayer& player) {
    if constexpr (std::is_invocable_v<const Test&, const SearchedPlayer&>)
        return test(player);
    else
        return test(*player.person);
}

SearchedPlayer searched(Person& person) {
    const PlayerView* player = person.asPlayer();
    const PlayerData* data = player ? player->playerData() : nullptr;
    return {&person, data, data ? data->playingData : nullptr, person.personData};
}

// Whether a test reads the walked player's looked-up records, or only his person.
template <class Test>
constexpr bool readsRecords = std::is_invocable_v<const Test&, const SearchedPlayer&>;

// A criterion: its switch, and its pass over the list with its test for one player inlined into the
// walk. The first pass of a search also looks up the players' records: each player's before
// a test that reads them, otherwise only the survivors'.
template <class Test>
FilterItem criterion(QString statusText, std::function<bool(const SearchCriteria&)> isActive, Test test) {
    FilterItem item{std::move(isActive), std::move(statusText), {}};
    item.pass = [test = std::move(test)](std::vector<SearchedPlayer>& players, ProgressSteps& progress,
                                         bool lookUp) {
        const auto walk = [&](auto beforeTest, auto afterKeeping) {
            const size_t count = players.size();
            size_t kept = count;
            for (size_t k = 1; k <= count; ++k) {
                const size_t position = count - k;
                beforeTest(players[position]);
                if (!applyTo(test, players[position])) {
                    // Until the pass rejects someone, every survivor already stands where he belongs.
                    if (--kept != position) players[kept] = players[position];
                    afterKeeping(players[kept]);
                }
                progress.advance(static_cast<int32_t>(k - 1));
            }
            return kept;
        };
        const auto nothing = [](SearchedPlayer&) {};
        const auto look = [](SearchedPlayer& player) { player = searched(*player.person); };
        if (!lookUp) return walk(nothing, nothing);
        if constexpr (readsRecords<Test>)
            return walk(look, nothing);
        else
            return walk(nothing, look);
    };
    return item;
}

// A field of the player part; 0 for a person without one.
template <class T>
auto playerValue(T PlayerData::*field) {
    return [field](const SearchedPlayer& player) -> T {
        return player.playerData ? player.playerData->*field : T{};
    };
}

std::optional<int32_t> clubContractWage(Person& person) {
    const FullContract* contract = person.contracts.clubContract();
    return contract ? std::optional<int32_t>(contract->wage) : std::nullopt;
}

double bestScoutRating(Person& person) {
    const PlayerView* player = person.asPlayer();
    const PlayerScoutRating* rating = player ? player->scoutRating() : nullptr;
    return rating ? rating->bestRating : 0.0;
}

// An attribute as the criterion's row says where to find it; 0 when the record is missing.
auto attributeValue(const AttributeCriterion& criterion) {
    return [source = criterion.source, byte = criterion.byte](const SearchedPlayer& player) -> int8_t {
        if (source == AttributeSource::PersonData)
            return player.personData ? player.personData->values[byte] : int8_t{0};
        return player.playingData ? player.playingData->values[byte] : int8_t{0};
    };
}

// The rating a position criterion reads: a single rating or the highest of a group.
template <PitchPosition position>
int8_t singleRating(const PlayingData& data) {
    return data.rating(position);
}
template <PositionGroup Group>
int8_t groupRating(const PlayingData& data) {
    return data.groupMax(Group);
}

auto playsNot(Rating rating) {
    return [rating](const SearchedPlayer& player) {
        return !player.playingData || !qualifies(rating(*player.playingData));
    };
}

// The transferStatus bits that keep a player, by item of the transfer status list.
constexpr uint8_t TransferStatusBits[] = {
    TransferListedByClub | TransferListedByRequest,
    TransferListedForLoan,
};

using ClauseOf = const ContractClause* (Person::*)() const;

// The name test: the full name (the first name and a space before the second name, or the second
// name alone) or else the common name contains the text, ignoring case. Linear in the names whatever
// the text, with no name built for any player.
bool rejectsName(const Person& person, const NameSearch& name) {
    const QStringView second = person.secondName ? QStringView(person.secondName->name) : QStringView();
    if (person.firstName ? name.foundIn({QStringView(person.firstName->name), u" ", second})
                         : name.foundIn({second}))
        return false;
    return !(person.commonName && name.foundIn({QStringView(person.commonName->name)}));
}

// The name criterion's test, its search made again only when the text has changed since the last
// player.
auto nameTest(const QString& text) {
    return [&text, name = std::make_shared<NameSearch>()](Person& person) {
        if (!name->isFor(text)) *name = NameSearch(text);
        return rejectsName(person, *name);
    };
}

}  // namespace

template <class Value>
FilterItem PlayerFilter::range(QString statusText, IntegerField C::*min, IntegerField C::*max,
                               Value value) const {
    auto isActive = [min, max](const C& criteria) { return rangeSet(criteria.*min, criteria.*max); };
    if constexpr (readsRecords<Value>)
        return criterion(std::move(statusText), std::move(isActive),
                         [this, min, max, value](const SearchedPlayer& player) {
                             return outside(value(player), m_criteria.*min, m_criteria.*max);
                         });
    else
        return criterion(std::move(statusText), std::move(isActive), [this, min, max, value](Person& person) {
            return outside(value(person), m_criteria.*min, m_criteria.*max);
        });
}

template <class Test>
FilterItem PlayerFilter::text(QString statusText, QString C::*edit, Test rejects) const {
    return criterion(
        std::move(statusText), [edit](const C& criteria) { return !(criteria.*edit).isEmpty(); },
        std::move(rejects));
}

template <class Test>
FilterItem PlayerFilter::check(QString statusText, bool C::*box, Test rejects) const {
    return criterion(
        std::move(statusText), [box](const C& criteria) { return criteria.*box; }, std::move(rejects));
}

template <class Combo, class Test>
FilterItem PlayerFilter::choice(QString statusText, Combo C::*combo, Test rejects) const {
    return criterion(
        std::move(statusText), [combo](const C& criteria) { return (criteria.*combo).itemIndex() != -1; },
        std::move(rejects));
}

PlayerFilter::PlayerFilter() {
    using enum PitchPosition;
    using G = PositionGroup;
    using P = Person;
    // One release clause criterion: the player needs the last clause of the kind in his club contract,
    // of the active variant when the kind's "Active" box is checked, and with a fee in the shared
    // range unless that range is 0 - 0.
    auto releaseClause = [this](const char* statusText, bool C::*box, bool C::*activeBox, ClauseOf clauseOf,
                                int8_t activeVariant) {
        return check(statusText, box, [=, this](Person& person) {
            const ContractClause* clause = (person.*clauseOf)();
            if (!clause) return true;
            if (activeBox && m_criteria.*activeBox && clause->clauseType != activeVariant) return true;
            const IntegerField& min = m_criteria.speMinReleaseFee;
            const IntegerField& max = m_criteria.speMaxReleaseFee;
            if (min.value() == 0 && max.value() == 0) return false;
            return outside(clause->fee, min, max);
        });
    };

    // The criteria in the order they are applied: these 36, then one range per attribute, then caps
    // and international goals.
    // clang-format off
    m_items = {
        text("Checking Name", &C::edName,                                          nameTest(m_criteria.edName)),
        range("Checking Age", &C::speMinAge, &C::speMaxAge,                        [this](P& p) { return age(p); }),
        choice("Checking Nation", &C::cmbNation,                                   [this](P& p) { return !p.hasNationality(m_criteria.cmbNation.selected()); }),
        check("Checking EU National", &C::cbEUNational,                            [](P& p) { return !p.isEUMember(); }),
        choice("Checking Based", &C::cmbBased,                                     [this](P& p) { return p.basedNation() != m_criteria.cmbBased.selected(); }),
        choice("Checking Division", &C::cmbDivision,                               [this](P& p) { return p.division() != m_criteria.cmbDivision.selected(); }),
        range("Checking Ability", &C::speAbilityMin, &C::speAbilityMax,            playerValue(&PlayerData::currentAbility)),
        range("Checking Potential Ability",
              &C::spePotentialAbilityMin, &C::spePotentialAbilityMax,               playerValue(&PlayerData::potentialAbility)),
        criterion("Checking Ability Change",
                  [](const C& c) { return c.speMinAbilityChange.value() != 0; }, [this](const SearchedPlayer& p) { return rejectsAbilityChange(p); }),
        range("Checking Scout Rating", &C::speScoutRatingMin, &C::speScoutRatingMax, bestScoutRating),
        check("Checking Goalkeeper", &C::cbGoalkeeper,                             playsNot(singleRating<Goalkeeper>)),
        check("Checking Sweeper", &C::cbSweeper,                                   playsNot(singleRating<Sweeper>)),
        check("Checking Defender", &C::cbDefender,                                 playsNot(groupRating<G::Defender>)),
        check("Checking Defensive Midfielder", &C::cbDefensiveMidfielder,          playsNot(groupRating<G::DefensiveMidfielder>)),
        check("Checking Midfielder", &C::cbMidfielder,                             playsNot(groupRating<G::Midfielder>)),
        check("Checking Attacking Midfielder", &C::cbAttackingMidfielder,          playsNot(groupRating<G::AttackingMidfielder>)),
        check("Checking Attacker", &C::cbAttacker,                                 playsNot(groupRating<G::Attacker>)),
        check("Checking Wing Back", &C::cbWingBack,                                playsNot(groupRating<G::WingBack>)),
        check("Checking Free Role", &C::cbFreeRole,                                playsNot(singleRating<FreeRole>)),
        check("Checking Left Side", &C::cbLeftSide,                                playsNot(groupRating<G::LeftSide>)),
        check("Checking Right Side", &C::cbRightSide,                              playsNot(groupRating<G::RightSide>)),
        check("Checking Central", &C::cbCentral,                                   playsNot(groupRating<G::Central>)),
        range("Checking Home Reputation",
              &C::speHomeReputationMin, &C::speHomeReputationMax,                   playerValue(&PlayerData::homeReputation)),
        range("Checking Current Reputation",
              &C::speCurrentReputationMin, &C::speCurrentReputationMax,             playerValue(&PlayerData::currentReputation)),
        range("Checking World Reputation",
              &C::speWorldReputationMin, &C::speWorldReputationMax,                 playerValue(&PlayerData::worldReputation)),
        range("Checking Squad Reputation",
              &C::speSquadReputationMin, &C::speSquadReputationMax,                 [](P& p) { return p.squadReputation(); }),
        choice("Checking Contract", &C::cmbContract,                               [this](P& p) { return rejectsContract(p); }),
        check("Checking Leaving On Bosman", &C::cbLeavingOnBosman,                 [this](P& p) { return rejectsBosman(p); }),
        releaseClause("Checking Non Promotion Release Fee", &C::cbNonPromotion, &C::cbNonPromotionActive,
                      &P::nonPromotionClause, ClauseNonPromotionFeeActive),
        releaseClause("Checking Relegation Release Fee", &C::cbRelegation, &C::cbRelegationActive,
                      &P::relegationClause, ClauseRelegationFeeActive),
        releaseClause("Checking Minimum Release Fee", &C::cbMinimumFee, nullptr,
                      &P::minimumFeeClause, ClauseMinimumFee),
        choice("Checking Transfer Status", &C::cmbTransferStatus,                  [this](P& p) { return rejectsTransferStatus(p); }),
        choice("Checking Squad Status", &C::cmbSquadStatus,                        [this](P& p) { return rejectsSquadStatus(p); }),
        choice("Checking Contract Type", &C::cmbContractType,                      [this](P& p) { return rejectsContractType(p); }),
        range("Checking Value", &C::speMinValue, &C::speMaxValue,                  playerValue(&PlayerData::value)),
        range("Checking Sale Value", &C::speMinSaleValue, &C::speMaxSaleValue,     playerValue(&PlayerData::saleValue)),
        range("Checking Wage", &C::speMinWage, &C::speMaxWage,                     clubContractWage),
    };
    // clang-format on
    for (const AttributeCriterion& criterion : AttributeCriteria)
        m_items.push_back(range(QStringLiteral("Checking ") + QLatin1String(criterion.name), criterion.min,
                                criterion.max, attributeValue(criterion)));
    m_items.push_back(range("Checking Caps", &C::speMinCaps, &C::speMaxCaps, [](P& p) { return p.caps; }));
    m_items.push_back(range("Checking International Goals", &C::speMinIntGoals, &C::speMaxIntGoals,
                            [](P& p) { return p.internationalGoals; }));
}

void PlayerFilter::bindDatabase(SaveGameDatabase* database) {
    m_database = database;
    std::vector<RecordChoiceField<Nation>::Item> nations;
    std::vector<RecordChoiceField<Competition>::Item> competitions;
    if (database) {
        for (int32_t i = 0; i < database->nations->count(); ++i)
            if (Nation* nation = database->nations->get(i)) nations.push_back({nation->name, nation});
        for (int32_t i = 0; i < database->competitions->count(); ++i)
            if (Competition* competition = database->competitions->get(i); !competition->choiceName.isEmpty())
                competitions.push_back({competition->choiceName, competition});
    }
    m_criteria.cmbNation.assign(nations);
    m_criteria.cmbBased.assign(nations);
    m_criteria.cmbDivision.assign(competitions);
}

bool PlayerFilter::execute(std::vector<Person*>& players) {
    if (onShowCriteria && !onShowCriteria(m_criteria)) return false;
    findPlayers(players);
    return true;
}

void PlayerFilter::findPlayers(std::vector<Person*>& players) {
    fillPlayers(players);
    // The passes walk the players beside their records, a list made when the first criterion is set:
    // a search without criteria never touches the records. The list keeps its memory for the next
    // search, so that a search does not pay for fresh pages every time.
    bool walking = false;
    for (const FilterItem& item : m_items) {
        if (!item.isActive(m_criteria)) continue;
        const bool lookUp = !walking;
        if (!walking) {
            m_walked.reserve(players.size());
            for (Person* person : players) m_walked.push_back({person, nullptr, nullptr, nullptr});
            walking = true;
        }
        apply(item, m_walked, lookUp);
    }
    if (walking) {
        players.clear();
        for (const SearchedPlayer& player : m_walked) players.push_back(player.person);
        m_walked.clear();  // keeps the memory, holds no player of this game
    }
}

void PlayerFilter::fillPlayers(std::vector<Person*>& players) const {
    players.clear();
    doStatus(QStringLiteral("Finding Players"));
    if (!m_database) return;
    const PersonList& list = m_database->people->playerList;
    const int32_t count = list.count();
    players.reserve(static_cast<size_t>(count));
    ProgressSteps progress(*this, count);
    for (int32_t i = 0; i < count; ++i) {
        // The people table puts only people into its player list.
        if (auto* person = static_cast<Person*>(list.item(i))) players.push_back(person);
        progress.advance(i);
    }
}

void PlayerFilter::apply(const FilterItem& item, std::vector<SearchedPlayer>& players, bool lookUp) const {
    doStatus(item.statusText);
    // Removing the rejected at once when the pass is done gives the same list as removing each in
    // place, without moving the rest of the list for every removal.
    ProgressSteps progress(*this, static_cast<int32_t>(players.size()));
    const size_t kept = item.pass(players, progress, lookUp);
    players.erase(players.begin(), players.begin() + static_cast<ptrdiff_t>(kept));
}

int32_t PlayerFilter::age(const Person& person) const {
    return person.age(m_database->gameDate);
}

bool PlayerFilter::rejectsContract(const Person& person) const {
    const auto item = static_cast<ContractItem>(m_criteria.cmbContract.itemIndex());
    if (item == ContractItem::FreeTransfer) return person.team != nullptr;
    const FullContract* contract = person.contracts.clubContract();
    if (!contract) return true;
    const GameDate& gameDate = m_database->gameDate;
    // An unset expiry date lies in 1900, so such a contract counts as expired and as expiring.
    switch (item) {
        case ContractItem::Expired:
            return gameDate.asDateTime() < contract->expiryDate.asDateTime();
        case ContractItem::Expiring:
            return contract->expiryDate.asDateTime() > gameDate.oneYearLater();
        case ContractItem::Unprotected:
            return age(person) > 16 && !contract->expiryDate.isUnset();
        case ContractItem::FreeTransfer:
            break;
    }
    return true;
}

bool PlayerFilter::rejectsBosman(const Person& person) const {
    const FullContract* contract = person.contracts.clubContract();
    return !contract || contract->leavingOnBosman != 1 ||
           contract->expiryDate.asDateTime() > m_database->gameDate.oneYearLater();
}

bool PlayerFilter::rejectsTransferStatus(const Person& person) const {
    const FullContract* contract = person.contracts.clubContract();
    const auto item = static_cast<size_t>(m_criteria.cmbTransferStatus.itemIndex());
    return !contract || item >= std::size(TransferStatusBits) ||
           (contract->transferStatus & TransferStatusBits[item]) == 0;
}

bool PlayerFilter::rejectsSquadStatus(const Person& person) const {
    const FullContract* contract = person.contracts.clubContract();
    return !contract || contract->squadStatus != m_criteria.cmbSquadStatus.itemIndex();
}

// A player new since the earlier save has no growth to measure, nor has anyone without an earlier save.
bool PlayerFilter::rejectsAbilityChange(const SearchedPlayer& player) const {
    const PlayerSnapshot* earlier = m_earlier ? m_earlier->find(player.person->uniqueID) : nullptr;
    if (!earlier || !player.playerData) return true;
    return player.playerData->currentAbility - earlier->currentAbility <
           m_criteria.speMinAbilityChange.value();
}

bool PlayerFilter::rejectsContractType(const Person& person) const {
    const FullContract* contract = person.contracts.clubContract();
    switch (static_cast<ContractTypeItem>(m_criteria.cmbContractType.itemIndex())) {
        case ContractTypeItem::PartTime:
            return !contract || contract->fullTime != 0;
        case ContractTypeItem::FullTime:
            return !contract || contract->fullTime != 1;
        case ContractTypeItem::Trial:
            return contract || !dynamic_cast<const TrialContract*>(person.contracts.anyClubContract());
    }
    return true;
}

int32_t countSetCriteria(const SearchCriteria& criteria) {
    // The filter's list of criteria knows which are set; its tests read only the criteria given.
    static const PlayerFilter filter;
    const std::vector<FilterItem>& items = filter.items();
    return static_cast<int32_t>(std::count_if(
        items.begin(), items.end(), [&](const FilterItem& item) { return item.isActive(criteria); }));
}

}  // namespace varrow
