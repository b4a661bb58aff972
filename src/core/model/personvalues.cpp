// The values a scout sees of a person, derived from the linked records with their fallbacks.
#include <algorithm>

#include "core/model/club.h"
#include "core/model/competition.h"
#include "core/model/contractclause.h"
#include "core/model/person.h"
#include "core/model/personname.h"
#include "core/model/playerdata.h"
#include "core/model/playingdata.h"
#include "core/model/team.h"

namespace varrow {

namespace {

// Takes null, so a caller can pass the last name left in its fallback without testing it.
QString nameOf(const PersonName* name) {
    return name ? name->name : QString();
}

constexpr uint8_t EUMember = 2;

}  // namespace

QString PlayerView::shortPositionText() const {
    const PlayerData* data = playerData();
    return data && data->playingData ? data->playingData->shortPositionText() : QString();
}

QString PlayerView::positionText() const {
    const PlayerData* data = playerData();
    return data && data->playingData ? data->playingData->positionText() : QString();
}

// A common name wins. Otherwise both names give "Second, First", and when one is missing the other
// stands alone; with none the text is empty.
QString Person::listName() const {
    if (commonName) return commonName->name;  // shared, not copied
    if (!secondName || !firstName) return secondName ? secondName->name : nameOf(firstName);
    // One block of the final size: appending to an empty text would grow it twice.
    QString text;
    // The 2 is for the comma and the space: "Smith" and "John" need 5 + 2 + 4 = 11 characters.
    text.reserve(secondName->name.size() + 2 + firstName->name.size());
    appendListName(text);
    return text;
}

// Keeps what the text already holds. It makes the same choices as listName, which repeats them for
// its shortcuts, so the two must change together.
void Person::appendListName(QString& text) const {
    if (commonName) {
        text += commonName->name;
    } else if (secondName && firstName) {
        // Sized once and copied in: a walk over every player builds a few hundred thousand of these.
        const QString& second = secondName->name;
        const QString& first = firstName->name;
        // The old length marks where the new characters start. The pointer is taken after the
        // resize, since resizing may move the buffer.
        const qsizetype start = text.size();
        text.resize(start + second.size() + 2 + first.size());
        QChar* out = text.data() + start;
        out = std::copy(second.cbegin(), second.cend(), out);
        *out++ = u',';
        *out++ = u' ';
        std::copy(first.cbegin(), first.cend(), out);
    } else {
        text += secondName ? secondName->name : nameOf(firstName);
    }
}

// Unlike displayName, this never looks at the common name.
QString Person::fullName() const {
    QString text;
    if (firstName) text = firstName->name + QLatin1Char(' ');
    if (secondName) text += secondName->name;
    return text;
}

// Falls back in steps: the common name, then "First Second", then whichever single name exists,
// then the empty text.
QString Person::displayName() const {
    if (commonName) return commonName->name;
    if (firstName && secondName) return firstName->name + QLatin1Char(' ') + secondName->name;
    return firstName ? firstName->name : nameOf(secondName);
}

QString Person::nationsText() const {
    // One nationality, by far the most usual, shares the nation's name.
    if (otherNations.count() == 0) return nation ? nation->name : QString();
    QString text;
    appendNationsText(text);
    return text;
}

void Person::appendNationsText(QString& text) const {
    // The separator is written only once this call has added something. Text already in the buffer
    // therefore brings no leading " / ", nor does a missing main nation: "France" and "Mali" give
    // "France / Mali", and "Mali" alone stays "Mali".
    const qsizetype start = text.size();
    if (nation) text += nation->name;
    for (int32_t i = 0; i < otherNations.count(); ++i) {
        if (const Nation* other = otherNations.get(i)) {
            if (text.size() > start) text += QStringLiteral(" / ");
            text += other->name;
        }
    }
}

QString Person::clubName() const {
    return team && team->owner ? team->owner->name : QString();
}

void Person::appendClubName(QString& text) const {
    if (team && team->owner) text += team->owner->name;
}

// One matching nation is enough, whether it is the main one or one of the others.
bool Person::isEUMember() const {
    if (nation && nation->groupMembership == EUMember) return true;
    for (int32_t i = 0; i < otherNations.count(); ++i)
        if (const Nation* other = otherNations.get(i); other && other->groupMembership == EUMember)
            return true;
    return false;
}

// Without a team the person counts as based in his own nation. With a team the club's nation
// decides; a team that has no owner, or whose owner is not a club, gives null and does not fall
// back to the person's nation.
Nation* Person::basedNation() const {
    if (!team) return nation;
    // The stored type is tested first, so the costlier dynamic_cast runs only for owners marked as
    // clubs.
    if (team->owner && team->owner->teamContainerType == TeamContainerClub)
        if (const auto* club = dynamic_cast<const Club*>(team->owner)) return club->nation;
    return nullptr;
}

QString Person::basedNationName() const {
    const Nation* based = basedNation();
    return based ? based->name : QString();
}

Competition* Person::division() const {
    return team ? team->competition : nullptr;
}

QString Person::divisionName() const {
    const Competition* competition = division();
    return competition ? competition->name : QString();
}

QString Person::teamName() const {
    return team ? team->name() : QString();
}

// The contract type, both squad status texts and the happiness use this fallback. The wage, end
// date, transfer status, Bosman flag and clauses read the club contract alone, so they give their
// defaults for a person who has only some other contract.
Contract* Person::clubOrAnyClubContract() const {
    if (Contract* contract = contracts.clubContract()) return contract;
    return contracts.anyClubContract();
}

QString Person::contractTypeText() const {
    const Contract* contract = clubOrAnyClubContract();
    return contract ? contract->contractTypeText() : QString();
}

uint8_t Person::isLeavingOnBosman() const {
    const FullContract* contract = contracts.clubContract();
    return contract ? contract->leavingOnBosman : 0;
}

QString Person::squadStatusText() const {
    const Contract* contract = clubOrAnyClubContract();
    return contract ? contract->squadStatusText() : QString();
}

QString Person::perceivedSquadStatusText() const {
    const Contract* contract = clubOrAnyClubContract();
    return contract ? contract->perceivedSquadStatusText() : QString();
}

QString Person::transferStatusText() const {
    const FullContract* contract = contracts.clubContract();
    return contract ? contract->transferStatusText() : QString();
}

QDate Person::contractEnd() const {
    const FullContract* contract = contracts.clubContract();
    return contract ? contract->expiryDate.asDateTime() : QDate(1900, 1, 1);
}

uint16_t Person::squadReputation() const {
    return team ? team->reputation : 0;
}

int32_t Person::wage() const {
    const FullContract* contract = contracts.clubContract();
    return contract ? contract->wage : 0;
}

// Walks the whole list without stopping, so a later match replaces an earlier one: with matches at
// positions 1 and 4, the clause at 4 is returned. Null means no club contract or no matching
// clause.
const ContractClause* Person::lastClause(int8_t type, int8_t otherType) const {
    const FullContract* contract = contracts.clubContract();
    if (!contract) return nullptr;
    const ContractClause* found = nullptr;
    for (int32_t i = 0; i < contract->clauses.count(); ++i) {
        const ContractClause* clause = contract->clauses.item(i);
        if (clause->clauseType == type || clause->clauseType == otherType) found = clause;
    }
    return found;
}

// Only one clause type counts here, so it fills both places.
const ContractClause* Person::minimumFeeClause() const {
    return lastClause(ClauseMinimumFee, ClauseMinimumFee);
}

// Either type counts, and neither has priority: whichever clause stands later in the list is
// returned.
const ContractClause* Person::relegationClause() const {
    return lastClause(ClauseRelegationFee, ClauseRelegationFeeActive);
}

const ContractClause* Person::nonPromotionClause() const {
    return lastClause(ClauseNonPromotionFee, ClauseNonPromotionFeeActive);
}

// A result of 0 means either no clause or a clause whose fee is 0; minimumFeeClause tells the two
// apart.
int32_t Person::minimumFee() const {
    const ContractClause* clause = minimumFeeClause();
    return clause ? clause->fee : 0;
}

int32_t Person::relegationFee() const {
    const ContractClause* clause = relegationClause();
    return clause ? clause->fee : 0;
}

int32_t Person::nonPromotionFee() const {
    const ContractClause* clause = nonPromotionClause();
    return clause ? clause->fee : 0;
}

uint8_t Person::happinessLevel() const {
    const Contract* contract = clubOrAnyClubContract();
    return contract ? contract->happiness : 0;
}

// Compares record pointers, not names, so the candidate must come from the same nation table the
// person was linked to.
bool Person::hasNationality(const Nation* candidate) const {
    if (nation == candidate) return true;
    for (int32_t i = 0; i < otherNations.count(); ++i)
        if (otherNations.item(i) == candidate) return true;
    return false;
}

Contract* Person::currentTeamContract() const {
    // A team without an owner has no employer to match.
    if (!team || !team->owner) return nullptr;
    // The employer is matched by pointer against the team's owner, whatever the kind of contract.
    // If several contracts match, the last in the list is returned; if none does, null.
    Contract* found = nullptr;
    for (int32_t i = 0; i < contracts.count(); ++i)
        if (Contract* contract = contracts.item(i); contract->employer == team->owner) found = contract;
    return found;
}

}  // namespace varrow
