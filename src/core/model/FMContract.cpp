/*
 * Reads the contracts of people and turns their codes into display text. CreateContract picks the
 * class from the stored type byte; that class's LoadFromStream reads its own leading bytes and
 * then calls the TFMContract part common to all kinds. The employer is kept as a container type
 * and a position until ResolveReferences finds the object. Texts come from small constant tables
 * searched from the top.
 */
#include "model/FMContract.h"

#include "database/CorruptData.h"
#include "model/FMTeamCont.h"
#include "savefile/FMFileStream.h"

namespace varrow {

namespace {

const QString ContractKind = QStringLiteral("Contract");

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

const SquadStatusTexts* FindSquadStatus(int8_t status) {
    // Matched by the status field and not by array position, so the order of the table does not
    // matter. Status 5 finds "Hot Prospect"; 9 finds nothing, and both text functions then return
    // an empty string.
    for (const SquadStatusTexts& entry : SquadStatuses)
        if (entry.status == status) return &entry;
    return nullptr;
}

// In order of priority: a player listed by his club and for loan is listed by his club.
struct TransferStatusEntry {
    // A bit mask, not a code: several may be set in one status byte, and the first entry that
    // matches wins.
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

QString TextOf(ContractTypeKind kind) {
    for (const ContractTypeText& entry : ContractTypeTexts)
        if (entry.kind == kind) return QString::fromLatin1(entry.text);
    return {};
}

// Stops loading at a status outside the permitted range instead of keeping a value with no
// meaning. label tells which of the two status fields was bad.
void CheckSquadStatus(int8_t status, const char* label) {
    if (status < MinSquadStatus || status > MaxSquadStatus)
        RaiseCorruptData(ContractKind, QString::fromLatin1(label), status);
}

// Pairs a stored type byte with the function that builds its class. Types 0 and 5 share
// TFMFullContract, so the object itself does not tell them apart.
struct ContractFactory {
    uint8_t contractType;
    std::unique_ptr<TFMContract> (*create)();
};

// Returns the base pointer for every T, which gives all instances the one signature that the
// create field needs.
template <class T>
std::unique_ptr<TFMContract> Make() {
    return std::make_unique<T>();
}

// clang-format off
constexpr ContractFactory ContractFactories[] = {
    {0, Make<TFMFullContract>},
    {1, Make<TFMLoanContract>},
    {2, Make<TFMTrialContract>},
    {5, Make<TFMFullContract>},
};
// clang-format on

}  // namespace

QString SquadStatusText(int8_t status) {
    const SquadStatusTexts* entry = FindSquadStatus(status);
    return entry ? QString::fromLatin1(entry->shortForm) : QString();
}

QString SquadStatusDescription(int8_t status) {
    const SquadStatusTexts* entry = FindSquadStatus(status);
    return entry ? QString::fromLatin1(entry->longForm) : QString();
}

QString TransferStatusText(uint8_t flags) {
    for (const TransferStatusEntry& entry : TransferStatuses)
        if (flags & entry.flag) return QString::fromLatin1(entry.text);
    // No known flag is set, so there is no text to show.
    return {};
}

void TFMContract::LoadFromStream(TFMFileStream& stream, int16_t version) {
    // From version 213 on, 4 more bytes stand before the common part; an older file read with this
    // skip would be shifted by 4.
    if (version >= 213) stream.Skip(4);
    TeamContainerType = stream.ReadU8();
    // Checked at once because this value later decides which table EmployerIndex refers to.
    // Anything above TeamContainerNation is rejected.
    if (TeamContainerType > TeamContainerNation)
        RaiseCorruptData(ContractKind, QStringLiteral("Team Container Type: "), TeamContainerType);
    EmployerIndex = stream.ReadS32();
    Wage = stream.ReadS32();
    ExpiryDate.LoadFromStream(stream);
    SquadStatus = stream.ReadS8();
    CheckSquadStatus(SquadStatus, "Current Squad Status: ");
    TransferStatus = stream.ReadU8();
    // Fills StoredBytes completely; its size is part of the file layout, so changing the array
    // moves every field after it.
    stream.Read(StoredBytes.data(), static_cast<int64_t>(StoredBytes.size()));
    OtherDate.LoadFromStream(stream);
    Happiness = stream.ReadU8();
    PerceivedSquadStatus = stream.ReadS8();
    CheckSquadStatus(PerceivedSquadStatus, "Percieved Squad Status: ");
    stream.Skip(1);
    SquadNumber = stream.ReadS8();
    stream.Skip(3);
}

void TFMContract::ResolveReferences(const TFMClubContainer& clubs, const TFMNationContainer& nations,
                                    const TFMTeamContainer&) {
    // Needs both tables, as the employer may be a club or a nation.
    Employer = ResolveTeamCont(TeamContainerType, EmployerIndex, clubs, nations);
}

QString TFMFullContract::GetContractTypeText() const {
    // Any nonzero byte counts as full time.
    return TextOf(FullTime != 0 ? ContractTypeKind::FullTime : ContractTypeKind::PartTime);
}

void TFMFullContract::LoadFromStream(TFMFileStream& stream, int16_t version) {
    FullTime = stream.ReadU8();
    LeavingOnBosman = stream.ReadU8();
    stream.Skip(25);
    // The byte passed as the second argument is taken from the stream before Clauses starts
    // reading, because arguments are evaluated before the call.
    Clauses.LoadFromStream(stream, stream.ReadU8());
    TFMContract::LoadFromStream(stream, version);
}

QString TFMLoanContract::GetContractTypeText() const {
    return TextOf(ContractTypeKind::Loan);
}

void TFMLoanContract::LoadFromStream(TFMFileStream& stream, int16_t version) {
    // These bytes precede the common part, as the fields of a full contract do in theirs.
    stream.Skip(7);
    TFMContract::LoadFromStream(stream, version);
}

QString TFMTrialContract::GetContractTypeText() const {
    return TextOf(ContractTypeKind::Trial);
}

std::unique_ptr<TFMContract> CreateContract(uint8_t contractType) {
    for (const ContractFactory& factory : ContractFactories)
        if (factory.contractType == contractType) return factory.create();
    // An unlisted type cannot be skipped, as the length of its record is unknown, so it is
    // reported as corrupt data.
    RaiseCorruptData(ContractKind, QStringLiteral("Contract Type: "), contractType);
}

}  // namespace varrow
