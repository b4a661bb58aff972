#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <memory>

#include "model/FMContractClause.h"
#include "savefile/FMDate.h"

namespace varrow {

class TFMFileStream;
class TFMTeamCont;
class TFMClubContainer;
class TFMNationContainer;
class TFMTeamContainer;

// Bits of a contract's TransferStatus. 4 and 32 have no text anywhere.
constexpr uint8_t TransferListedByClub = 1;
constexpr uint8_t TransferListedForLoan = 2;
constexpr uint8_t TransferListedByRequest = 8;
constexpr uint8_t TransferUnavailable = 16;
constexpr uint8_t TransferUnavailableForLoan = 64;

// Squad statuses run from -1 (none) to 7.
constexpr int8_t MinSquadStatus = -1;
constexpr int8_t MaxSquadStatus = 7;

// Short form of a squad status ("Key Player"); empty for -1 and anything outside 0 to 7.
QString SquadStatusText(int8_t status);
// Long form ("Indispensable to the club"); empty outside 0 to 7.
QString SquadStatusDescription(int8_t status);
// The first of listed by club, listed for loan, listed by request, unavailable that is set; else empty.
QString TransferStatusText(uint8_t flags);

// A person's contract with a club or a nation. Contracts live inside person records: no record type
// of their own, no base pair.
class TFMContract {
public:
    virtual ~TFMContract() = default;

    virtual QString GetContractTypeText() const = 0;
    // The common part; the kinds read their own fields first and then call this.
    virtual void LoadFromStream(TFMFileStream& stream, int16_t version);
    // The teams table is part of the signature but nothing in a contract refers to it.
    void ResolveReferences(const TFMClubContainer& clubs, const TFMNationContainer& nations,
                           const TFMTeamContainer& teams);

    QString GetSquadStatusText() const { return SquadStatusText(SquadStatus); }
    QString GetPerceivedSquadStatusText() const { return SquadStatusText(PerceivedSquadStatus); }
    QString GetSquadStatusDescription() const { return SquadStatusDescription(SquadStatus); }
    QString GetTransferStatusText() const { return TransferStatusText(TransferStatus); }

    // TeamContainerClub or TeamContainerNation: the table Employer lies in.
    uint8_t TeamContainerType = 0;
    TFMTeamCont* Employer = nullptr;
    // Weekly, in whole money units.
    int32_t Wage = 0;
    // Unset when the contract has no end.
    TFMDate ExpiryDate;
    int8_t SquadStatus = -1;
    uint8_t TransferStatus = 0;
    std::array<uint8_t, 8> StoredBytes{};
    TFMDate OtherDate;
    uint8_t Happiness = 0;
    int8_t PerceivedSquadStatus = -1;
    // Read as signed: stored bytes from 128 up are no number.
    int8_t SquadNumber = 0;

    // Stored position of Employer, meaningful between loading and linking.
    int32_t EmployerIndex = -1;
};

// A contract of type 0 or 5, the only kind with release clauses.
class TFMFullContract : public TFMContract {
public:
    QString GetContractTypeText() const override;
    void LoadFromStream(TFMFileStream& stream, int16_t version) override;

    // 0 for a part-time contract.
    uint8_t FullTime = 0;
    // 1 when the player leaves on a free transfer at the end of the contract.
    uint8_t LeavingOnBosman = 0;
    TFMContractClauseList Clauses;
};

class TFMLoanContract : public TFMContract {
public:
    QString GetContractTypeText() const override;
    void LoadFromStream(TFMFileStream& stream, int16_t version) override;
};

class TFMTrialContract : public TFMContract {
public:
    QString GetContractTypeText() const override;
};

// The contract kind a contract-type byte names; raises the contract corrupt-data error for any other.
std::unique_ptr<TFMContract> CreateContract(uint8_t contractType);

}  // namespace varrow
