/*
 * Loads team records and links them to their owners, competitions and people in two passes. In the
 * first, CreateEntity picks the class from the record type, and each LoadFromStream reads its own
 * leading bytes before handing the stream to its parent class, keeping references as plain
 * indexes. In the second, ConvertIndexes turns those indexes into references, so it must run after
 * loading. A team's name is built from its owner, and so depends on the second pass.
 */
#include "model/FMTeam.h"

#include "database/CorruptData.h"
#include "model/FMClub.h"
#include "model/FMCompetition.h"
#include "model/FMNation.h"
#include "model/FMTeamCont.h"
#include "savefile/FMFileStream.h"

namespace varrow {

namespace {

const QString TeamKind = QStringLiteral("Team");

struct TeamTypeSuffix {
    int8_t teamType;
    const char* suffix;
};

// Team types not listed carry the owner's name alone.
// clang-format off
constexpr TeamTypeSuffix TeamTypeSuffixes[] = {
    {1,  "Reserves"},
    {3,  "B"},
    {9,  "U23"},
    {10, "U21"},
    {11, "U19"},
    {12, "U18"},
    {13, "C"},
    {14, "(A)"},
    {15, "II"},
    {16, "2"},
    {17, "3"},
    {18, "U20"},
};
// clang-format on

}  // namespace

void TFMTeamBase::LoadFromStream(TFMFileStream& stream, int16_t version) {
    TeamType = stream.ReadS8();
    if (TeamType < 0 || TeamType > MaxTeamType)
        RaiseCorruptData(TeamKind, QStringLiteral("Team Type: "), TeamType);
    TeamContainerType = stream.ReadU8();
    // The value is unsigned, so only the upper bound needs a test. It is later passed with
    // OwnerIndex to find the owner.
    if (TeamContainerType > TeamContainerNation)
        RaiseCorruptData(TeamKind, QStringLiteral("Team Container Type: "), TeamContainerType);
    stream.Skip(1);
    OwnerIndex = stream.ReadS32();
    stream.SkipWideString();
    stream.Skip(1);
    stream.SkipWideString();
    stream.Skip(1);
    TFMDatabaseEntity::LoadFromStream(stream, version);
}

void TFMTeamBase::ResolveReferences(const TFMClubContainer& clubs, const TFMNationContainer& nations) {
    Owner = ResolveTeamCont(TeamContainerType, OwnerIndex, clubs, nations);
}

// A type missing from the table, such as 0, gives an empty suffix; 10 gives "U21".
QString TFMTeamBase::GetTypeSuffix() const {
    for (const TeamTypeSuffix& entry : TeamTypeSuffixes)
        if (entry.teamType == TeamType) return QString::fromLatin1(entry.suffix);
    return {};
}

QString TFMTeamBase::GetName() const {
    if (!Owner) return {};
    const QString suffix = GetTypeSuffix();
    // Returning early avoids a trailing space after the owner's name.
    if (suffix.isEmpty()) return Owner->Name;
    return Owner->Name + QLatin1Char(' ') + suffix;
}

void TFMTeam::LoadFromStream(TFMFileStream& stream, int16_t version) {
    // The record has no field markers, so each version test must match the file exactly or all
    // later reads shift. The part before PersonListA takes 61 bytes in version 200, 65 in version
    // 210 and 61 again in version 230.
    if (version > 200) stream.Skip(1);
    stream.Skip(1);
    Reputation = stream.ReadU16();
    stream.Skip(2);
    CompetitionIndex = stream.ReadS32();
    stream.Skip(12);
    LinkedPersonIndex = stream.ReadS32();
    stream.Skip(24);
    if (version < 223) stream.Skip(4);
    stream.Skip(8);
    if (version >= 209) stream.Skip(2);
    if (version >= 205) stream.Skip(1);
    PersonListA.LoadByteCounted(stream);
    // This list has a word count while its neighbours have byte counts; the three hold indexes
    // until ResolveReferences converts them.
    Members.LoadWordCounted(stream);
    PersonListB.LoadByteCounted(stream);
    stream.SkipByteCountedArray(4);
    stream.SkipWordCountedArray(12);
    if (version >= 206) stream.Skip(32);
    TFMTeamBase::LoadFromStream(stream, version);
}

void TFMTeam::ResolveReferences(const TFMCompetitionContainer& competitions,
                                const TFMDatabaseContainer& people, const TFMNationContainer& nations,
                                const TFMClubContainer& clubs) {
    Competition = competitions.Get(CompetitionIndex);
    LinkedPerson = people.GetByIndex(LinkedPersonIndex);
    PersonListA.ConvertIndexes(people);
    Members.ConvertIndexes(people);
    PersonListB.ConvertIndexes(people);
    // The two-argument overload sets the owner.
    ResolveReferences(clubs, nations);
}

void TFMNationalTeam::LoadFromStream(TFMFileStream& stream, int16_t version) {
    // The national team's extra data comes before the ordinary team layout, so it must be passed
    // over first.
    stream.Skip(13);
    stream.SkipByteCountedArray(9);
    TFMTeam::LoadFromStream(stream, version);
}

TFMTeamContainer::TFMTeamContainer() : TFMTable(TeamKind, QStringLiteral("TFMTeamContainer")) {}

std::unique_ptr<TFMDatabaseEntity> TFMTeamContainer::CreateEntity(uint8_t recordType) {
    switch (recordType) {
        case 10:
            return std::make_unique<TFMTeam>();
        case 11:
            return std::make_unique<TFMNationalTeam>();
    }
    // There is no return after this call, so it must not come back.
    RaiseUnknownRecordType(KindWord(), recordType);
}

void TFMTeamContainer::ConvertIndexes(const TFMCompetitionContainer& competitions,
                                      const TFMDatabaseContainer& people, const TFMNationContainer& nations,
                                      const TFMClubContainer& clubs) {
    ConvertEach(KindWord(), [&](TFMDatabaseEntity& record) {
        // The unchecked cast holds because CreateEntity makes only TFMTeam or a class derived from
        // it; a new record type must keep to that.
        static_cast<TFMTeam&>(record).ResolveReferences(competitions, people, nations, clubs);
    });
}

}  // namespace varrow
