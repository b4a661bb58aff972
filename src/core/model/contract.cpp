/*
 * Builds, reads and links the contracts held in person records, and supplies their display texts.
 * A type byte goes to createContract, which makes the object; its loadFromStream reads the fields
 * of that kind and then the common part; resolveReferences finally turns the employer's stored
 * position into a pointer. Small tables map stored codes to texts and kinds, and a bad contract
 * type, container type or squad status raises a corrupt-data error.
 */
#include "core/model/contract.h"

#include "core/io/filestream.h"
#include "core/model/teamowner.h"
#include "core/records/corruptdata.h"
#include "core/records/recordarena.h"

namespace varrow {

namespace {

const QString ContractKindWord = QStringLiteral("Contract");

struct SquadStatusTexts {
    int8_t status;
    const char* shortForm;
    const char* longForm;
};

// clang-format off
constexpr SquadStatusTexts SquadStatuses[] = {
    {0, "-",            "Unspecified"},
    {1, "Key Player",   "Indispensable to the club"},
    {2, "First Team",   "Important first team player"},
    {3, "Rotation",     "Squad rotation system"},
    {4, "Backup",       "Backup to the first team"},
    {5, "Hot Prospect", "Hot prospect for the future"},
    {6, "Youngster",    "Decent young player"},
    {7, "Not Needed",   "Not needed by the club"},
};
// clang-format on

const SquadStatusTexts* findSquadStatus(int8_t status) {
    for (const SquadStatusTexts& entry : SquadStatuses)
        if (entry.status == status) return &entry;
    return nullptr;
}

// In order of priority: a player listed by his club and for loan is listed by his club.
struct TransferStatusEntry {
    uint8_t flag;
    const char* text;
};

// clang-format off
constexpr TransferStatusEntry TransferStatuses[] = {
    {TransferListedByClub,    "Transfer Listed By Club"},
    {TransferListedForLoan,   "Listed For Loan"},
    {TransferListedByRequest, "Transfer Listed By Request"},
    {TransferUnavailable,     "Unavailable"},
};
// clang-format on

enum class ContractTypeKind { FullTime, PartTime, Loan, Trial };

struct ContractTypeText {
    ContractTypeKind kind;
    const char* text;
};

// clang-format off
constexpr ContractTypeText ContractTypeTexts[] = {
    {ContractTypeKind::FullTime, "Full Time"},
    {ContractTypeKind::PartTime, "Part Time"},
    {ContractTypeKind::Loan,     "Loan Contract"},
    {ContractTypeKind::Trial,    "Trial Contract"},
};
// clang-format on

QString textOf(ContractTypeKind kind) {
    for (const ContractTypeText& entry : ContractTypeTexts)
        if (entry.kind == kind) return QString::fromLatin1(entry.text);
    return {};
}

// Both squad statuses go through this check, and the label tells which one failed. The byte 255
// reads as -1 and passes; 8 raises.
void checkSquadStatus(int8_t status, const char* label) {
    if (status < MinSquadStatus || status > MaxSquadStatus)
        raiseCorruptData(ContractKindWord, QString::fromLatin1(label), status);
}

// Two type bytes may share a kind, as 0 and 5 do; a byte without a row makes contractKindOf return
// None.
struct ContractFactory {
    uint8_t contractType;
    ContractKind kind;
};

// clang-format off
constexpr ContractFactory ContractFactories[] = {
    {0, ContractKind::Full},
    {1, ContractKind::Loan},
    {2, ContractKind::Trial},
    {5, ContractKind::Full},
};
// clang-format on

}  // namespace

QString squadStatusTextOf(int8_t status) {
    const SquadStatusTexts* entry = findSquadStatus(status);
    return entry ? QString::fromLatin1(entry->shortForm) : QString();
}

QString squadStatusDescriptionOf(int8_t status) {
    const SquadStatusTexts* entry = findSquadStatus(status);
    return entry ? QString::fromLatin1(entry->longForm) : QString();
}

QString transferStatusTextOf(uint8_t flags) {
    // The first match in table order wins: flags 10 (2 + 8) give Listed For Loan, while 64 alone
    // matches no row and gives an empty text.
    for (const TransferStatusEntry& entry : TransferStatuses)
        if (flags & entry.flag) return QString::fromLatin1(entry.text);
    return {};
}

void Contract::loadFromStream(FileStream& stream, int16_t version) {
    // From version 213 on, four more bytes lead the common part; unless they are passed first,
    // every later field is read from the wrong place.
    if (version >= 213) stream.skip(4);
    teamContainerType = stream.readU8();
    // Club and nation are the two tables an employer can lie in, so another value is stopped here,
    // before linking.
    if (teamContainerType > TeamContainerNation)
        raiseCorruptData(ContractKindWord, QStringLiteral("Team Container Type: "), teamContainerType);
    employerIndex = stream.readS32();
    wage = stream.readS32();
    expiryDate.loadFromStream(stream);
    squadStatus = stream.readS8();
    checkSquadStatus(squadStatus, "Current Squad Status: ");
    transferStatus = stream.readU8();
    // Reads exactly the array's size, so resizing storedBytes would shift every field after it.
    stream.read(storedBytes.data(), static_cast<int64_t>(storedBytes.size()));
    otherDate.loadFromStream(stream);
    happiness = stream.readU8();
    perceivedSquadStatus = stream.readS8();
    checkSquadStatus(perceivedSquadStatus, "Percieved Squad Status: ");
    stream.skip(1);
    squadNumber = stream.readS8();
    stream.skip(3);
}

void Contract::resolveReferences(const ClubContainer& clubs, const NationContainer& nations,
                                 const TeamContainer&) {
    // The employer stays null when the stored position is outside its table, so users of the link
    // have to test it.
    employer = resolveTeamCont(teamContainerType, employerIndex, clubs, nations);
}

QString FullContract::contractTypeText() const {
    return textOf(fullTime != 0 ? ContractTypeKind::FullTime : ContractTypeKind::PartTime);
}

void FullContract::loadFromStream(FileStream& stream, int16_t version) {
    fullTime = stream.readU8();
    leavingOnBosman = stream.readU8();
    stream.skip(25);
    // The argument is read before the call runs, so this byte stands ahead of the clauses in the
    // stream.
    clauses.loadFromStream(stream, stream.readU8());
    Contract::loadFromStream(stream, version);
}

QString LoanContract::contractTypeText() const {
    return textOf(ContractTypeKind::Loan);
}

void LoanContract::loadFromStream(FileStream& stream, int16_t version) {
    // Nothing of a loan's own seven bytes is kept. A trial has no such bytes and uses the common
    // reader directly.
    stream.skip(7);
    Contract::loadFromStream(stream, version);
}

QString TrialContract::contractTypeText() const {
    return textOf(ContractTypeKind::Trial);
}

ContractKind contractKindOf(uint8_t contractType) {
    for (const ContractFactory& factory : ContractFactories)
        if (factory.contractType == contractType) return factory.kind;
    return ContractKind::None;
}

Contract* createContract(uint8_t contractType, RecordArena& arena) {
    switch (contractKindOf(contractType)) {
        case ContractKind::Full:
            return arena.create<FullContract>();
        case ContractKind::Loan:
            return arena.create<LoanContract>();
        case ContractKind::Trial:
            return arena.create<TrialContract>();
        case ContractKind::None:
            break;
    }
    // Reached only for None. No value is returned after this line, so the raise must not come
    // back.
    raiseCorruptData(ContractKindWord, QStringLiteral("Contract Type: "), contractType);
}

}  // namespace varrow
