/*
 * Turns single facts about a person, a contract or a rating into short texts and rating bands. The
 * functions share no state and build each result from their arguments alone. Missing optional
 * records are mostly left out or give an empty text, so callers can place results without testing
 * first. Contract kinds are told apart by dynamic_cast, and money and decimal points follow the
 * default locale.
 */
#include "core/model/playerinfotext.h"

#include <QLocale>
#include <QStringList>
#include <array>
#include <charconv>

#include "core/model/contract.h"
#include "core/model/nation.h"
#include "core/model/person.h"
#include "core/model/personname.h"
#include "core/model/reversedattributes.h"
#include "core/model/team.h"
#include "core/model/teamowner.h"

namespace varrow {

namespace {

// Each flag is tested on its own against the transfer status, so one contract can give several
// lines, in table order.
struct AvailabilityFlag {
    uint8_t flag;
    const char* text;
};

// clang-format off
constexpr std::array<AvailabilityFlag, 5> AvailabilityFlags{{
    {TransferListedByClub,       "Transfer Listed By Club"},
    {TransferListedForLoan,      "Listed For Loan"},
    {TransferListedByRequest,    "Transfer Listed By Request"},
    {TransferUnavailable,        "Unavailable For Transfer"},
    {TransferUnavailableForLoan, "Unavailable For Loan"},
}};
// clang-format on

// Below this age a full contract is a youth contract and gives the club no protection.
constexpr int32_t YouthAge = 17;

// Above this a foot counts as good; from FairFoot on the other foot is usable.
constexpr int8_t StrongFoot = 13;
constexpr int8_t FairFoot = 8;

// Adds the "s" only above 1. Its callers drop zero counts first, so "0 cap" does not arise.
QString plural(int value, const char* word) {
    return QString::number(value) + QLatin1Char(' ') + QLatin1String(word) +
           (value > 1 ? QStringLiteral("s") : QString());
}

}  // namespace

// The upper limits are inclusive: 5 is Poor, 6 and 10 are Fair, 15 is Good and 16 is Excellent.
AttributeBand attributeBand(int value) {
    if (value <= 5) return AttributeBand::Poor;
    if (value <= 10) return AttributeBand::Fair;
    if (value <= 15) return AttributeBand::Good;
    return AttributeBand::Excellent;
}

// The value is first put through favourableValue, so that one set of limits serves both kinds of
// attribute.
AttributeBand attributeBand(int value, bool reversed) {
    return attributeBand(favourableValue(value, reversed));
}

// Left 18 with right 8 gives "Left", with right 7 "Left Only". If neither foot is above StrongFoot
// the right one is taken as preferred, so 10 and 10 give "Right".
QString preferredFootText(int8_t leftFoot, int8_t rightFoot) {
    if (leftFoot > StrongFoot && rightFoot > StrongFoot) return QStringLiteral("Either");
    if (leftFoot > StrongFoot)
        return rightFoot >= FairFoot ? QStringLiteral("Left") : QStringLiteral("Left Only");
    return leftFoot >= FairFoot ? QStringLiteral("Right") : QStringLiteral("Right Only");
}

// Starts with its own space so it can be appended directly: 12 caps and 1 goal give " (12 caps/1
// goal)". Without caps the goals are not shown either.
QString capsText(uint8_t caps, uint8_t goals) {
    if (caps == 0) return QString();
    QString text = QStringLiteral(" (") + plural(caps, "cap");
    if (goals > 0) text += QLatin1Char('/') + plural(goals, "goal");
    return text + QLatin1Char(')');
}

QString nationalityText(const Nation* nation) {
    if (!nation) return QString();
    return nation->nationalityName.isEmpty() ? nation->name : nation->nationalityName;
}

// Collecting the parts in a list means an absent name leaves no double space behind.
QString playerCaption(const Person& person) {
    QStringList parts;
    if (person.firstName) parts << person.firstName->name;
    if (person.commonName) parts << QLatin1Char('\'') + person.commonName->name + QLatin1Char('\'');
    if (person.secondName) parts << person.secondName->name;
    if (person.team) parts << QLatin1Char('(') + person.teamName() + QLatin1Char(')');
    return parts.join(QLatin1Char(' '));
}

QString nameClubLine(const Person& person) {
    QStringList parts;
    // A squad number of 0 or less counts as none.
    if (const Contract* contract = person.currentTeamContract(); contract && contract->squadNumber > 0)
        parts << QString::number(contract->squadNumber) + QLatin1Char('.');
    parts << person.displayName();
    if (person.team) parts << QLatin1Char('(') + person.teamName() + QLatin1Char(')');
    return parts.join(QLatin1Char(' '));
}

QString positionAgeLine(const Person& person, const QString& positionText, int32_t age) {
    QString line = positionText;
    if (person.nation) line += QStringLiteral(", ") + nationalityText(person.nation);
    line += capsText(person.caps, person.internationalGoals);
    line += QStringLiteral(", Age ") + QString::number(age);
    return line;
}

QString loanLine(const Person& person) {
    const Contract* current = person.currentTeamContract();
    const FullContract* club = person.contracts.clubContract();
    // The cast of a null contract gives null, so a person without a current contract also ends
    // here. The lending club is the employer of the club contract, which is why both contracts are
    // needed.
    if (!dynamic_cast<const LoanContract*>(current) || !club) return QString();
    return QStringLiteral("On loan from ") + (club->employer ? club->employer->name : QString());
}

QString protectionLine(const Person& person, int32_t age) {
    const FullContract* club = person.contracts.clubContract();
    // At 16 the line appears whatever the expiry date; from 17 on only when no expiry date is set.
    if (club && (age < YouthAge || club->expiryDate.isUnset()))
        return QStringLiteral("Contract is not protected");
    return QString();
}

std::vector<InfoLine> availabilityLines(const FullContract* clubContract) {
    const QString caption = QStringLiteral("Availability");
    const QString unknown = QStringLiteral("Unknown");
    if (!clubContract) return {{caption, unknown}};
    const uint8_t status = clubContract->transferStatus;
    // Compared as whole values, not as bits: 4 alone is unknown, but 4 together with another bit
    // goes on to the flag table.
    if (status == 0 || status == 4 || status == 32) return {{caption, unknown}};
    std::vector<InfoLine> lines;
    for (const AvailabilityFlag& entry : AvailabilityFlags)
        if (status & entry.flag) lines.push_back({caption, QLatin1String(entry.text)});
    return lines;
}

QString contractTypeText(const Contract& contract, int32_t age) {
    if (const auto* full = dynamic_cast<const FullContract*>(&contract)) {
        // Age is tested before the working time, so a full-time contract at 16 is still a youth
        // contract.
        if (age < YouthAge) return QStringLiteral("Youth Contract");
        // A full-time contract without an expiry date reads "Full Time Month To Month Contract".
        return (full->fullTime != 0 ? QStringLiteral("Full Time") : QStringLiteral("Part Time")) +
               (full->expiryDate.isUnset() ? QStringLiteral(" Month To Month Contract")
                                           : QStringLiteral(" Contract"));
    }
    if (dynamic_cast<const LoanContract*>(&contract)) return QStringLiteral("Loan Contract");
    if (dynamic_cast<const TrialContract*>(&contract)) return QStringLiteral("Trial Contract");
    return QString();
}

QString formatPounds(int64_t amount) {
    return QStringLiteral("£") + QLocale().toString(static_cast<qlonglong>(amount));
}

QString formatWeeklyWage(int64_t amount) {
    return formatPounds(amount) + QStringLiteral(" per week");
}

QString formatPercent(double rating) {
    // Plain digits whatever the locale, as the result list writes scout ratings; only the separator
    // is the user's.
    char digits[64];
    // to_chars writes no terminating zero, so the returned end pointer is what bounds the loop
    // below.
    const char* end = std::to_chars(digits, digits + sizeof digits, rating, std::chars_format::fixed, 2).ptr;
    const QString point = QLocale().decimalPoint();
    QString text;
    // With a decimal comma, 71.256 becomes "71,26 %".
    for (const char* c = digits; c != end; ++c) text += *c == '.' ? point : QString(QLatin1Char(*c));
    return text + QStringLiteral(" %");
}

}  // namespace varrow
