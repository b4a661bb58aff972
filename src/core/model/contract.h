#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <memory>

#include "core/io/gamedate.h"
#include "core/model/contractclause.h"

namespace varrow {

class RecordArena;
class FileStream;
class TeamOwner;
class ClubContainer;
class NationContainer;
class TeamContainer;

// Bits of a contract's transferStatus. 4 and 32 have no text anywhere.
constexpr uint8_t TransferListedByClub = 1;
constexpr uint8_t TransferListedForLoan = 2;
constexpr uint8_t TransferListedByRequest = 8;
constexpr uint8_t TransferUnavailable = 16;
constexpr uint8_t TransferUnavailableForLoan = 64;

// Squad statuses run from -1 (none) to 7.
constexpr int8_t MinSquadStatus = -1;
constexpr int8_t MaxSquadStatus = 7;

// Short form of a squad status ("Key Player"); empty for -1 and anything outside 0 to 7.
QString squadStatusTextOf(int8_t status);
// Long form ("Indispensable to the club"); empty outside 0 to 7.
QString squadStatusDescriptionOf(int8_t status);
// The first of listed by club, listed for loan, listed by request, unavailable that is set; else empty.
QString transferStatusTextOf(uint8_t flags);

// A person's contract with a club or a nation. Contracts live inside person records: no record type
// of their own, no base pair.
class Contract {
public:
    // Every kind keeps its clauses in the arena it was carved from.
    static constexpr bool releasedWithArena = true;

    virtual ~Contract() = default;

    virtual QString contractTypeText() const = 0;
    // The common part; the kinds read their own fields first and then call this.
    virtual void loadFromStream(FileStream& stream, int16_t version);
    // The teams table is part of the signature but nothing in a contract refers to it.
    void resolveReferences(const ClubContainer& clubs, const NationContainer& nations,
                           const TeamContainer& teams);

    QString squadStatusText() const { return squadStatusTextOf(squadStatus); }
    QString perceivedSquadStatusText() const { return squadStatusTextOf(perceivedSquadStatus); }
    QString squadStatusDescription() const { return squadStatusDescriptionOf(squadStatus); }
    QString transferStatusText() const { return transferStatusTextOf(transferStatus); }

    // The pointer and the four-byte values first, the bytes last: every player has a contract or two,
    // and padding between them would cost megabytes.
    TeamOwner* employer = nullptr;
    // Weekly, in whole money units.
    int32_t wage = 0;
    // Stored position of Employer, meaningful between loading and linking.
    int32_t employerIndex = -1;
    // Unset when the contract has no end.
    GameDate expiryDate;
    GameDate otherDate;
    std::array<uint8_t, 8> storedBytes{};
    // TeamContainerClub or TeamContainerNation: the table Employer lies in.
    uint8_t teamContainerType = 0;
    int8_t squadStatus = -1;
    uint8_t transferStatus = 0;
    uint8_t happiness = 0;
    int8_t perceivedSquadStatus = -1;
    // Read as signed: stored bytes from 128 up are no number.
    int8_t squadNumber = 0;
};

// A contract of type 0 or 5, the only kind with release clauses.
class FullContract : public Contract {
public:
    QString contractTypeText() const override;
    void loadFromStream(FileStream& stream, int16_t version) override;

    // 0 for a part-time contract.
    uint8_t fullTime = 0;
    // 1 when the player leaves on a free transfer at the end of the contract.
    uint8_t leavingOnBosman = 0;
    ContractClauseList clauses;
};

class LoanContract : public Contract {
public:
    QString contractTypeText() const override;
    void loadFromStream(FileStream& stream, int16_t version) override;
};

class TrialContract : public Contract {
public:
    QString contractTypeText() const override;
};

enum class ContractKind : uint8_t { None, Full, Loan, Trial };

// The contract kind a contract-type byte names, or None.
ContractKind contractKindOf(uint8_t contractType);

// A new contract of the kind the contract-type byte names, carved from the arena; raises the contract
// corrupt-data error for any other byte.
Contract* createContract(uint8_t contractType, RecordArena& arena);

}  // namespace varrow
