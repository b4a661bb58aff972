/*
 * Searches the players of a bound game by running them through a fixed list of criteria. The
 * constructor builds that list once; each item pairs a test for whether the user has set the
 * criterion with a test that rejects a player. Both tests read FCriteria through the captured
 * filter when they are called, so edited criteria take effect without rebuilding the items.
 * Execute lets the user edit the criteria, lists all players and then makes one pass over the list
 * per active item, so a player must satisfy every active criterion to stay. BindDatabase has to
 * come first, since without a database the result is an empty list.
 */
#include "search/FMFilter.h"

#include <iterator>
#include <optional>

#include "database/FMSaveGameDatabase.h"
#include "model/FMCompetition.h"
#include "model/FMContract.h"
#include "model/FMName.h"
#include "model/FMNation.h"
#include "model/FMPerson.h"
#include "model/FMPersonContainer.h"
#include "model/FMPlayerData.h"
#include "model/FMPlayerScoutRating.h"
#include "model/FMPlayingData.h"

namespace varrow {

namespace {

using C = TSearchCriteria;
using TRejects = std::function<bool(TFMPerson&)>;
using TRating = int8_t (*)(const TFMPlayingData&);

// A range is set once either field leaves its off value: 0 for the minimum, the maximum's default for
// the maximum.
bool RangeSet(const TSpinEdit& min, const TSpinEdit& max) {
    // Once either end is set, both apply: a minimum of 10 with the maximum left at its default
    // still rejects a value above that default.
    return min.Value() != 0 || max.Value() != max.Default();
}

template <class Value>
bool Outside(Value value, const TSpinEdit& min, const TSpinEdit& max) {
    // Both ends are inclusive: with a range of 10 to 15, the values 10 and 15 pass while 9 and 16
    // are outside.
    return value < min.Value() || value > max.Value();
}

// A value the player may not have at all; without it he is outside any range.
template <class Value>
bool Outside(const std::optional<Value>& value, const TSpinEdit& min, const TSpinEdit& max) {
    // An optional argument selects this overload as the more specialised one, and the unwrapped
    // value then goes to the plain comparison above.
    return !value || Outside(*value, min, max);
}

// Null when the person is not a player as well as when the player has no data, so callers need one
// test for both.
const TFMPlayerData* PlayerDataOf(TFMPerson& person) {
    const IFMPlayer* player = person.AsPlayer();
    return player ? player->GetPlayerData() : nullptr;
}

const TFMPlayingData* PlayingDataOf(TFMPerson& person) {
    const TFMPlayerData* data = PlayerDataOf(person);
    // Adds the third link of the chain, which may be null by itself even when the player data
    // exists.
    return data ? data->PlayingData : nullptr;
}

// A field of the player part; 0 for a person without one.
template <class T>
auto PlayerValue(T TFMPlayerData::*field) {
    // The fallback 0 takes part in the range like a real value: a person without player data fails
    // a minimum of 1 but passes a range of 0 to 50.
    return [field](TFMPerson& person) -> T {
        const TFMPlayerData* data = PlayerDataOf(person);
        return data ? data->*field : T{};
    };
}

std::optional<int32_t> ClubContractWage(TFMPerson& person) {
    const TFMFullContract* contract = person.Contracts.GetClubContract();
    // An empty optional instead of 0 makes an active wage range reject a player without a club
    // contract, even when the range starts at 0.
    return contract ? std::optional<int32_t>(contract->Wage) : std::nullopt;
}

double BestScoutRating(TFMPerson& person) {
    const IFMPlayer* player = person.AsPlayer();
    const TFMPlayerScoutRating* rating = player ? player->GetScoutRating() : nullptr;
    // The rating stays a double when compared with the whole-number limits, so 70.4 is outside a
    // range that ends at 70.
    return rating ? rating->BestRating : 0.0;
}

// An attribute as the criterion's row says where to find it; 0 when the record is missing.
auto AttributeValue(const TAttributeCriterion& criterion) {
    // Copies the source and the byte index out of the row, so the returned function does not
    // depend on the criterion reference.
    return [source = criterion.Source, byte = criterion.Byte](TFMPerson& person) -> int8_t {
        // The byte index counts within the record that the source selects, so the same number
        // means different attributes in the two records.
        if (source == TAttributeSource::PersonData)
            return person.PersonData ? person.PersonData->Values[byte] : int8_t{0};
        const TFMPlayingData* playing = PlayingDataOf(person);
        return playing ? playing->Values[byte] : int8_t{0};
    };
}

// The rating a position criterion reads: a single rating or the highest of a group.
template <TFMPosition Position>
int8_t SingleRating(const TFMPlayingData& data) {
    // Having the position as a template argument makes each instance a plain function that fits
    // the TRating pointer PlaysNot takes.
    return data.Rating(Position);
}
template <TFMPositionGroup Group>
int8_t GroupRating(const TFMPlayingData& data) {
    return data.GroupMax(Group);
}

// Turns a rating function into a rejection test. Each checked position box is a criterion of its
// own, so with Defender and Left Side both checked a player needs a qualifying rating in both
// groups, though the two may come from different positions.
TRejects PlaysNot(TRating rating) {
    return [rating](TFMPerson& person) {
        const TFMPlayingData* playing = PlayingDataOf(person);
        // The null test must stay first, as the rating functions take a reference; a person
        // without playing data plays no position.
        return !playing || !Qualifies(rating(*playing));
    };
}

// The TransferStatus bits that keep a player, by item of the transfer status list.
constexpr uint8_t TransferStatusBits[] = {
    TransferListedByClub | TransferListedByRequest,
    TransferListedForLoan,
};

using TClauseOf = const TFMContractClause* (TFMPerson::*)() const;

// Whether GetFullName (the first name, a space, the second name) contains the text, ignoring case,
// without building the full name for every player of a search. A match lies within one of the names
// or takes in the space between them at one of the text's spaces.
bool FullNameContains(const TFMPerson& person, QStringView text) {
    // A missing name becomes a null view, so the pointers are tested again below to tell it from a
    // name that exists.
    const QStringView first = person.FirstName ? QStringView(person.FirstName->Name) : QStringView();
    const QStringView second = person.SecondName ? QStringView(person.SecondName->Name) : QStringView();
    if (person.FirstName && first.contains(text, Qt::CaseInsensitive)) return true;
    if (person.SecondName && second.contains(text, Qt::CaseInsensitive)) return true;
    // Without a first name there is no joined form left to search.
    if (!person.FirstName) return false;
    // An empty part always fits: a null name answers no to an empty start or end.
    for (qsizetype space = text.indexOf(QLatin1Char(' ')); space != -1;
         space = text.indexOf(QLatin1Char(' '), space + 1)) {
        // Each space of the text is tried as the one between the names. For "Anna Berg" the text
        // "na be" splits into "na", which ends the first name, and "be", which starts the second.
        // For "Mary Ann" and "Lee", "mary ann lee" fails at its first space and matches at its
        // second.
        const QStringView before = text.left(space);
        const QStringView after = text.mid(space + 1);
        if ((before.isEmpty() || first.endsWith(before, Qt::CaseInsensitive)) &&
            (after.isEmpty() || second.startsWith(after, Qt::CaseInsensitive)))
            return true;
    }
    return false;
}

}  // namespace

template <class Value>
TFMFilterItem TFMFilter::Range(QString statusText, TSpinEdit C::*min, TSpinEdit C::*max, Value value) const {
    // Holds pointers to the two fields, not their values, so the limits in force are those at the
    // time of the search.
    return {[this, min, max] { return RangeSet(FCriteria.*min, FCriteria.*max); },
            [this, min, max, value](TFMPerson& person) {
                // The return type of the accessor picks the Outside overload, so an accessor that
                // returns an optional also rejects players without the value.
                return Outside(value(person), FCriteria.*min, FCriteria.*max);
            },
            std::move(statusText)};
}

TFMFilterItem TFMFilter::Text(QString statusText, QString C::*edit, TRejects rejects) const {
    // With the text empty the item is skipped, so the rejection test can count on a text to look
    // for.
    return {[this, edit] { return !(FCriteria.*edit).isEmpty(); }, std::move(rejects), std::move(statusText)};
}

TFMFilterItem TFMFilter::Check(QString statusText, bool C::*box, TRejects rejects) const {
    return {[this, box] { return FCriteria.*box; }, std::move(rejects), std::move(statusText)};
}

template <class Combo>
TFMFilterItem TFMFilter::Choice(QString statusText, Combo C::*combo, TRejects rejects) const {
    // An item is selected whenever the rejection test runs within a search, which is why those
    // tests use the index or the selected record without handling "nothing selected" as a choice.
    return {[this, combo] { return (FCriteria.*combo).ItemIndex() != -1; }, std::move(rejects),
            std::move(statusText)};
}

// The items capture this filter's address, so they are valid only for this object and it must not
// be copied. Each rejection test looks at one player alone, so the order of the items changes the
// status texts and the work done, but not which players remain.
TFMFilter::TFMFilter() {
    using enum TFMPosition;
    using G = TFMPositionGroup;
    using P = TFMPerson;
    // One release clause criterion: the player needs the last clause of the kind in his club contract,
    // of the active variant when the kind's "Active" box is checked, and with a fee in the shared
    // range unless that range is 0 - 0.
    auto releaseClause = [this](const char* statusText, bool C::*box, bool C::*activeBox, TClauseOf clauseOf,
                                int8_t activeVariant) {
        // The box alone makes the criterion active. The fee range has no item of its own in this
        // list, so setting the fees without checking a box filters nothing here.
        return Check(statusText, box, [=, this](TFMPerson& person) {
            const TFMContractClause* clause = (person.*clauseOf)();
            if (!clause) return true;
            // A null activeBox marks a kind without an active variant, as with the minimum fee,
            // and must be tested before it is used as a member pointer.
            if (activeBox && FCriteria.*activeBox && clause->ClauseType != activeVariant) return true;
            const TSpinEdit& min = FCriteria.speMinReleaseFee;
            const TSpinEdit& max = FCriteria.speMaxReleaseFee;
            // Here "off" means both fields are 0, unlike RangeSet, which compares the maximum with
            // its default. A range of 0 to 0 accepts any fee, while 0 to 1000 rejects a fee of
            // 1001.
            if (min.Value() == 0 && max.Value() == 0) return false;
            return Outside(clause->Fee, min, max);
        });
    };

    // The criteria in the order they are applied: these 36, then one range per attribute, then caps
    // and international goals.
    // clang-format off
    FItems = {
        Text("Checking Name", &C::edName,                                          [this](P& p) { return RejectsName(p); }),
        Range("Checking Age", &C::speMinAge, &C::speMaxAge,                        [this](P& p) { return Age(p); }),
        Choice("Checking Nation", &C::cmbNation,                                   [this](P& p) { return !p.HasNationality(FCriteria.cmbNation.Selected()); }),
        Check("Checking EU National", &C::cbEUNational,                            [](P& p) { return !p.IsEUMember(); }),
        Choice("Checking Based", &C::cmbBased,                                     [this](P& p) { return p.GetBasedNation() != FCriteria.cmbBased.Selected(); }),
        Choice("Checking Division", &C::cmbDivision,                               [this](P& p) { return p.GetDivision() != FCriteria.cmbDivision.Selected(); }),
        Range("Checking Ability", &C::speAbilityMin, &C::speAbilityMax,            PlayerValue(&TFMPlayerData::CurrentAbility)),
        Range("Checking Potential Ability",
              &C::spePotentialAbilityMin, &C::spePotentialAbilityMax,               PlayerValue(&TFMPlayerData::PotentialAbility)),
        Range("Checking Scout Rating", &C::speScoutRatingMin, &C::speScoutRatingMax, BestScoutRating),
        Check("Checking Goalkeeper", &C::cbGoalkeeper,                             PlaysNot(SingleRating<Goalkeeper>)),
        Check("Checking Sweeper", &C::cbSweeper,                                   PlaysNot(SingleRating<Sweeper>)),
        Check("Checking Defender", &C::cbDefender,                                 PlaysNot(GroupRating<G::Defender>)),
        Check("Checking Defensive Midfielder", &C::cbDefensiveMidfielder,          PlaysNot(GroupRating<G::DefensiveMidfielder>)),
        Check("Checking Midfielder", &C::cbMidfielder,                             PlaysNot(GroupRating<G::Midfielder>)),
        Check("Checking Attacking Midfielder", &C::cbAttackingMidfielder,          PlaysNot(GroupRating<G::AttackingMidfielder>)),
        Check("Checking Attacker", &C::cbAttacker,                                 PlaysNot(GroupRating<G::Attacker>)),
        Check("Checking Wing Back", &C::cbWingBack,                                PlaysNot(GroupRating<G::WingBack>)),
        Check("Checking Free Role", &C::cbFreeRole,                                PlaysNot(SingleRating<FreeRole>)),
        Check("Checking Left Side", &C::cbLeftSide,                                PlaysNot(GroupRating<G::LeftSide>)),
        Check("Checking Right Side", &C::cbRightSide,                              PlaysNot(GroupRating<G::RightSide>)),
        Check("Checking Central", &C::cbCentral,                                   PlaysNot(GroupRating<G::Central>)),
        Range("Checking Home Reputation",
              &C::speHomeReputationMin, &C::speHomeReputationMax,                   PlayerValue(&TFMPlayerData::HomeReputation)),
        Range("Checking Current Reputation",
              &C::speCurrentReputationMin, &C::speCurrentReputationMax,             PlayerValue(&TFMPlayerData::CurrentReputation)),
        Range("Checking World Reputation",
              &C::speWorldReputationMin, &C::speWorldReputationMax,                 PlayerValue(&TFMPlayerData::WorldReputation)),
        Range("Checking Squad Reputation",
              &C::speSquadReputationMin, &C::speSquadReputationMax,                 [](P& p) { return p.GetSquadReputation(); }),
        Choice("Checking Contract", &C::cmbContract,                               [this](P& p) { return RejectsContract(p); }),
        Check("Checking Leaving On Bosman", &C::cbLeavingOnBosman,                 [this](P& p) { return RejectsBosman(p); }),
        releaseClause("Checking Non Promotion Release Fee", &C::cbNonPromotion, &C::cbNonPromotionActive,
                      &P::GetNonPromotionClause, ClauseNonPromotionFeeActive),
        releaseClause("Checking Relegation Release Fee", &C::cbRelegation, &C::cbRelegationActive,
                      &P::GetRelegationClause, ClauseRelegationFeeActive),
        releaseClause("Checking Minimum Release Fee", &C::cbMinimumFee, nullptr,
                      &P::GetMinimumFeeClause, ClauseMinimumFee),
        Choice("Checking Transfer Status", &C::cmbTransferStatus,                  [this](P& p) { return RejectsTransferStatus(p); }),
        Choice("Checking Squad Status", &C::cmbSquadStatus,                        [this](P& p) { return RejectsSquadStatus(p); }),
        Choice("Checking Contract Type", &C::cmbContractType,                      [this](P& p) { return RejectsContractType(p); }),
        Range("Checking Value", &C::speMinValue, &C::speMaxValue,                  PlayerValue(&TFMPlayerData::Value)),
        Range("Checking Sale Value", &C::speMinSaleValue, &C::speMaxSaleValue,     PlayerValue(&TFMPlayerData::SaleValue)),
        Range("Checking Wage", &C::speMinWage, &C::speMaxWage,                     ClubContractWage),
    };
    // clang-format on
    for (const TAttributeCriterion& criterion : AttributeCriteria)
        FItems.push_back(Range(QStringLiteral("Checking ") + QLatin1String(criterion.Name), criterion.Min,
                               criterion.Max, AttributeValue(criterion)));
    // Caps and international goals are fields of the person itself, so neither needs a fallback
    // for a missing record.
    FItems.push_back(Range("Checking Caps", &C::speMinCaps, &C::speMaxCaps, [](P& p) { return p.Caps; }));
    FItems.push_back(Range("Checking International Goals", &C::speMinIntGoals, &C::speMaxIntGoals,
                           [](P& p) { return p.InternationalGoals; }));
}

// The lists keep plain pointers to the database's records, and the nation, based and division
// tests compare against them by address. The lists and the searched players must therefore come
// from the same database, and binding again is needed before the old one goes away.
void TFMFilter::BindDatabase(TFMSaveGameDatabase* database) {
    FDatabase = database;
    std::vector<TRecordComboBox<TFMNation>::TItem> nations;
    std::vector<TRecordComboBox<TFMCompetition>::TItem> competitions;
    // With no database the vectors stay empty, and assigning them below clears the three lists.
    if (database) {
        for (int32_t i = 0; i < database->Nations->Count(); ++i)
            if (TFMNation* nation = database->Nations->Get(i)) nations.push_back({nation->Name, nation});
        for (int32_t i = 0; i < database->Competitions->Count(); ++i)
            if (TFMCompetition* competition = database->Competitions->Get(i);
                !competition->ChoiceName.isEmpty())
                competitions.push_back({competition->ChoiceName, competition});
    }
    // Nation and based offer the same nations but keep separate selections.
    FCriteria.cmbNation.Assign(nations);
    FCriteria.cmbBased.Assign(nations);
    FCriteria.cmbDivision.Assign(competitions);
}

bool TFMFilter::Execute(std::vector<TFMPerson*>& players) {
    // Asking comes before the list is cleared, so a cancelled search keeps the earlier result.
    // Without a callback the search runs straight away with the current criteria.
    if (OnShowCriteria && !OnShowCriteria(FCriteria)) return false;
    FillPlayers(players);
    for (const TFMFilterItem& item : FItems)
        if (item.IsActive()) Apply(item, players);
    return true;
}

void TFMFilter::FillPlayers(std::vector<TFMPerson*>& players) const {
    players.clear();
    DoStatus(QStringLiteral("Finding Players"));
    // The list is already cleared here, so a search without a database succeeds with no players.
    // No rejection test runs in that case, which is what lets those tests use FDatabase without
    // checking it.
    if (!FDatabase) return;
    const TFMPersonList& list = FDatabase->People->PlayerList;
    const int32_t count = list.Count();
    players.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        // The people table puts only people into its player list.
        if (auto* person = static_cast<TFMPerson*>(list.GetItem(i))) players.push_back(person);
        // Progress counts the rows of the table, including empty ones that add no player.
        DoProgress(i, count);
    }
}

void TFMFilter::Apply(const TFMFilterItem& item, std::vector<TFMPerson*>& players) const {
    DoStatus(item.StatusText);
    const int32_t count = static_cast<int32_t>(players.size());
    // The pass walks from the end to the start. Survivors move down to the end of the list in their
    // order as it goes, and the rejected fall out at once when it is done: the same result as removing
    // each in place, without moving the rest of the list for every removal.
    size_t kept = players.size();
    for (int32_t k = 1; k <= count; ++k) {
        TFMPerson* person = players[static_cast<size_t>(count - k)];
        // The slot written is never below the slot just read, so no unread player is overwritten.
        // With A, B, C, D and B rejected, D and C stay in slots 3 and 2, A moves to slot 1 and
        // kept ends at 1.
        if (!item.Rejects(*person)) players[--kept] = person;
        DoProgress(k - 1, count);
    }
    // Drops the front part that holds no survivors: slot 0 in the example, leaving A, C, D. If
    // nobody was rejected kept is 0 and nothing is erased; if all were, the whole list is.
    players.erase(players.begin(), players.begin() + static_cast<ptrdiff_t>(kept));
}

// Age is taken at the date of the game, not today's, and needs a bound database.
int32_t TFMFilter::Age(const TFMPerson& person) const {
    return person.GetAge(FDatabase->GameDate);
}

bool TFMFilter::RejectsName(const TFMPerson& person) const {
    const QString& text = FCriteria.edName;
    if (FullNameContains(person, text)) return false;
    // The common name is searched separately, so a match must lie wholly in the full name or
    // wholly in the common name. Without a common name, a failed full name decides.
    return !(person.CommonName && person.CommonName->Name.contains(text, Qt::CaseInsensitive));
}

bool TFMFilter::RejectsContract(const TFMPerson& person) const {
    const auto item = static_cast<TContractItem>(FCriteria.cmbContract.ItemIndex());
    // Decided before the contract is fetched, because a player without a team has to pass here
    // even when he has no contract.
    if (item == TContractItem::FreeTransfer) return person.Team != nullptr;
    const TFMFullContract* contract = person.Contracts.GetClubContract();
    // The remaining choices all judge a club contract, so a player without one fails each of them.
    if (!contract) return true;
    const TFMDate& gameDate = FDatabase->GameDate;
    // An unset expiry date lies in 1900, so such a contract counts as expired and as expiring.
    switch (item) {
        case TContractItem::Expired:
            // A contract that ends on the game date itself already counts as expired.
            return gameDate.AsDateTime() < contract->ExpiryDate.AsDateTime();
        case TContractItem::Expiring:
            // Only the far end is limited: expiry exactly one year ahead still passes, and so does
            // a contract that has already expired.
            return contract->ExpiryDate.AsDateTime() > gameDate.OneYearLater();
        case TContractItem::Unprotected:
            // Passes a player aged 16 or younger, or one whose contract has no expiry date. A
            // 17-year-old with a dated contract is rejected.
            return Age(person) > 16 && !contract->ExpiryDate.IsUnset();
        case TContractItem::FreeTransfer:
            break;
    }
    // An index that matches no listed choice rejects everybody.
    return true;
}

bool TFMFilter::RejectsBosman(const TFMPerson& person) const {
    const TFMFullContract* contract = person.Contracts.GetClubContract();
    // To pass, a player needs a club contract, a flag of exactly 1 and an expiry no later than one
    // year after the game date. The contract test must stay first, as the others read through the
    // pointer.
    return !contract || contract->LeavingOnBosman != 1 ||
           contract->ExpiryDate.AsDateTime() > FDatabase->GameDate.OneYearLater();
}

bool TFMFilter::RejectsTransferStatus(const TFMPerson& person) const {
    const TFMFullContract* contract = person.Contracts.GetClubContract();
    const auto item = static_cast<size_t>(FCriteria.cmbTransferStatus.ItemIndex());
    // The index is checked before it is used; as a size_t, -1 becomes a huge number and fails the
    // same test. One shared bit is enough, so item 0 keeps players listed by the club, by request
    // or both, and item 1 those listed for loan.
    return !contract || item >= std::size(TransferStatusBits) ||
           (contract->TransferStatus & TransferStatusBits[item]) == 0;
}

bool TFMFilter::RejectsSquadStatus(const TFMPerson& person) const {
    const TFMFullContract* contract = person.Contracts.GetClubContract();
    // Compares the stored status directly with the list index, so the order of the list must
    // follow the stored values: the third item, index 2, finds status 2.
    return !contract || contract->SquadStatus != FCriteria.cmbSquadStatus.ItemIndex();
}

bool TFMFilter::RejectsContractType(const TFMPerson& person) const {
    const TFMFullContract* contract = person.Contracts.GetClubContract();
    // Part-time and full-time need a full club contract with a flag of exactly 0 or 1; another
    // value fits neither.
    switch (static_cast<TContractTypeItem>(FCriteria.cmbContractType.ItemIndex())) {
        case TContractTypeItem::PartTime:
            return !contract || contract->FullTime != 0;
        case TContractTypeItem::FullTime:
            return !contract || contract->FullTime != 1;
        case TContractTypeItem::Trial:
            // A full club contract rules out a trial. Otherwise whatever club contract exists must
            // be a trial contract; if there is none, dynamic_cast of null yields null and the
            // player is rejected.
            return contract || !dynamic_cast<const TFMTrialContract*>(person.Contracts.GetAnyClubContract());
    }
    return true;
}

}  // namespace varrow
