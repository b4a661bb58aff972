// The values a scout sees of a person, derived from the linked records with their fallbacks.
#include "model/FMClub.h"
#include "model/FMCompetition.h"
#include "model/FMName.h"
#include "model/FMContractClause.h"
#include "model/FMPerson.h"
#include "model/FMPlayerData.h"
#include "model/FMPlayingData.h"
#include "model/FMTeam.h"

namespace varrow {

namespace {

// Lets the last fallback of a name be null without another test.
QString NameOf(const TFMName* name) { return name ? name->Name : QString(); }

constexpr uint8_t EUMember = 2;

}  // namespace

QString IFMPlayer::GetShortPositionText() const {
    const TFMPlayerData* data = GetPlayerData();
    // Both links can be missing: the player part itself, and its playing data when the stored
    // index found no record.
    return data && data->PlayingData ? data->PlayingData->GetShortPositionText() : QString();
}

QString IFMPlayer::GetPositionText() const {
    const TFMPlayerData* data = GetPlayerData();
    return data && data->PlayingData ? data->PlayingData->GetPositionText() : QString();
}

// A common name replaces both other names. Otherwise the second name leads, as in "Smith, John";
// with one name missing the other stands alone without a comma, and with none the text is empty.
QString TFMPerson::GetListName() const {
    if (CommonName) return CommonName->Name;
    if (SecondName && FirstName) return SecondName->Name + QStringLiteral(", ") + FirstName->Name;
    return SecondName ? SecondName->Name : NameOf(FirstName);
}

// Leaves CommonName out. The space is added together with the first name, so a second name on its
// own has no leading space.
QString TFMPerson::GetFullName() const {
    QString text;
    if (FirstName) text = FirstName->Name + QLatin1Char(' ');
    if (SecondName) text += SecondName->Name;
    return text;
}

// Same choices as GetListName, but the first name leads and a space takes the place of the comma.
QString TFMPerson::GetDisplayName() const {
    if (CommonName) return CommonName->Name;
    if (FirstName && SecondName) return FirstName->Name + QLatin1Char(' ') + SecondName->Name;
    return FirstName ? FirstName->Name : NameOf(SecondName);
}

QString TFMPerson::GetNationsText() const {
    QString text = Nation ? Nation->Name : QString();
    // The empty test keeps a separator from opening the text when Nation is missing: no Nation and
    // two others give "A / B", not " / A / B". Null entries are passed over.
    for (int32_t i = 0; i < OtherNations.Count(); ++i)
        if (const TFMNation* other = OtherNations.Get(i))
            text = text.isEmpty() ? other->Name : text + QStringLiteral(" / ") + other->Name;
    return text;
}

QString TFMPerson::GetClubName() const { return Team && Team->Owner ? Team->Owner->Name : QString(); }

// One qualifying nation is enough, whether it is the main one or one of the others.
bool TFMPerson::IsEUMember() const {
    if (Nation && Nation->GroupMembership == EUMember) return true;
    for (int32_t i = 0; i < OtherNations.Count(); ++i)
        if (const TFMNation* other = OtherNations.Get(i); other && other->GroupMembership == EUMember) return true;
    return false;
}

// A person without a team is based in his own nation. With a team the club's nation counts, and an
// owner that is not a club gives null rather than falling back to Nation.
TFMNation* TFMPerson::GetBasedNation() const {
    if (!Team) return Nation;
    if (Team->Owner && Team->Owner->TeamContainerType == TeamContainerClub)
        if (const auto* club = dynamic_cast<const TFMClub*>(Team->Owner)) return club->Nation;
    return nullptr;
}

QString TFMPerson::GetBasedNationName() const {
    const TFMNation* based = GetBasedNation();
    return based ? based->Name : QString();
}

TFMCompetition* TFMPerson::GetDivision() const { return Team ? Team->Competition : nullptr; }

QString TFMPerson::GetDivisionName() const {
    const TFMCompetition* division = GetDivision();
    return division ? division->Name : QString();
}

QString TFMPerson::GetTeamName() const { return Team ? Team->GetName() : QString(); }

// Serves the values that any kind of contract can supply: type, squad status and happiness. Wage,
// expiry, transfer status and clauses ask for the club contract directly, because they need a
// TFMFullContract.
TFMContract* TFMPerson::ClubOrAnyClubContract() const {
    if (TFMContract* contract = Contracts.GetClubContract()) return contract;
    return Contracts.GetAnyClubContract();
}

QString TFMPerson::GetContractTypeText() const {
    const TFMContract* contract = ClubOrAnyClubContract();
    return contract ? contract->GetContractTypeText() : QString();
}

// A person with no club contract answers 0, the same as one whose contract has the field at 0.
uint8_t TFMPerson::IsLeavingOnBosman() const {
    const TFMFullContract* contract = Contracts.GetClubContract();
    return contract ? contract->LeavingOnBosman : 0;
}

QString TFMPerson::GetSquadStatusText() const {
    const TFMContract* contract = ClubOrAnyClubContract();
    return contract ? contract->GetSquadStatusText() : QString();
}

QString TFMPerson::GetPerceivedSquadStatusText() const {
    const TFMContract* contract = ClubOrAnyClubContract();
    return contract ? contract->GetPerceivedSquadStatusText() : QString();
}

QString TFMPerson::GetTransferStatusText() const {
    const TFMFullContract* contract = Contracts.GetClubContract();
    return contract ? contract->GetTransferStatusText() : QString();
}

QDate TFMPerson::GetContractEnd() const {
    const TFMFullContract* contract = Contracts.GetClubContract();
    // The fixed date stands for "no club contract", so callers get a valid date to sort or
    // compare.
    return contract ? contract->ExpiryDate.AsDateTime() : QDate(1900, 1, 1);
}

uint16_t TFMPerson::GetSquadReputation() const { return Team ? Team->Reputation : 0; }

int32_t TFMPerson::GetWage() const {
    const TFMFullContract* contract = Contracts.GetClubContract();
    return contract ? contract->Wage : 0;
}

// Searches the club contract alone; the result points into that contract's clause list and is not
// the caller's to delete.
const TFMContractClause* TFMPerson::LastClause(int8_t type, int8_t otherType) const {
    const TFMFullContract* contract = Contracts.GetClubContract();
    if (!contract) return nullptr;
    const TFMContractClause* found = nullptr;
    // The loop runs to the end on purpose: with matches at positions 1 and 3, the clause at 3 is
    // returned.
    for (int32_t i = 0; i < contract->Clauses.Count(); ++i) {
        const TFMContractClause* clause = contract->Clauses.GetItem(i);
        if (clause->ClauseType == type || clause->ClauseType == otherType) found = clause;
    }
    return found;
}

const TFMContractClause* TFMPerson::GetMinimumFeeClause() const {
    // This clause has one type, so it is passed twice and both comparisons ask the same thing.
    return LastClause(ClauseMinimumFee, ClauseMinimumFee);
}

const TFMContractClause* TFMPerson::GetRelegationClause() const {
    // Either type counts, and whichever stands later in the list wins, not the active one by
    // preference.
    return LastClause(ClauseRelegationFee, ClauseRelegationFeeActive);
}

const TFMContractClause* TFMPerson::GetNonPromotionClause() const {
    return LastClause(ClauseNonPromotionFee, ClauseNonPromotionFeeActive);
}

// A result of 0 means either no such clause or a clause with fee 0; GetMinimumFeeClause tells the
// two apart. The two fee getters below work the same way.
int32_t TFMPerson::GetMinimumFee() const {
    const TFMContractClause* clause = GetMinimumFeeClause();
    return clause ? clause->Fee : 0;
}

int32_t TFMPerson::GetRelegationFee() const {
    const TFMContractClause* clause = GetRelegationClause();
    return clause ? clause->Fee : 0;
}

int32_t TFMPerson::GetNonPromotionFee() const {
    const TFMContractClause* clause = GetNonPromotionClause();
    return clause ? clause->Fee : 0;
}

uint8_t TFMPerson::GetHappinessLevel() const {
    const TFMContract* contract = ClubOrAnyClubContract();
    return contract ? contract->Happiness : 0;
}

// Compares addresses, not names, so the argument must come from the same nation table the person
// was linked with. A null argument matches a person whose Nation is null.
bool TFMPerson::HasNationality(const TFMNation* nation) const {
    if (Nation == nation) return true;
    for (int32_t i = 0; i < OtherNations.Count(); ++i)
        if (OtherNations.GetItem(i) == nation) return true;
    return false;
}

TFMContract* TFMPerson::GetCurrentTeamContract() const {
    // A team without an owner has no employer to match.
    if (!Team || !Team->Owner) return nullptr;
    TFMContract* found = nullptr;
    // Matches the employer by address and keeps going after a hit, so of several contracts with
    // the team's owner the last one is returned. No match gives null.
    for (int32_t i = 0; i < Contracts.Count(); ++i)
        if (TFMContract* contract = Contracts.GetItem(i); contract->Employer == Team->Owner) found = contract;
    return found;
}

}  // namespace varrow
