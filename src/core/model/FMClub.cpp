/*
 * Reads club records from the saved game and later links them to other tables. Loading keeps plain
 * positions in NationIndex, LinkedPersonIndex and the two person lists; once the other tables are
 * available, ConvertIndexes runs over the clubs and turns those positions into pointers.
 */
#include "model/FMClub.h"

#include "database/CorruptData.h"
#include "model/FMNation.h"
#include "model/FMTransferInfos.h"
#include "savefile/FMFileStream.h"

namespace varrow {

// Fields have no markers, so each skip must match the stored size exactly; one byte off and
// everything after it is misread.
void TFMClub::LoadFromStream(TFMFileStream& stream, int16_t version) {
    NationIndex = stream.ReadS32();
    stream.Skip(1);
    ExtraName1 = stream.ReadWideString();
    stream.Skip(1);
    ExtraName2 = stream.ReadWideString();
    stream.Skip(17);
    LinkedPersonIndex = stream.ReadS32();
    stream.Skip(5);
    PersonListA.LoadByteCounted(stream);
    PersonListB.LoadByteCounted(stream);
    // Selects the layout of the next block. Later versions only add to it: for selector 1, version
    // 220 skips 438 + 4 + 5 = 447 bytes and version 234 skips 467. Any other selector skips
    // nothing.
    const uint8_t selector = stream.ReadU8();
    if (selector == 0) {
        stream.Skip(4);
        if (version >= 227) stream.Skip(1);
    } else if (selector == 1) {
        stream.Skip(438);
        if (version >= 216) stream.Skip(4);
        if (version >= 218) stream.Skip(5);
        if (version >= 234) stream.Skip(20);
    }
    if (stream.ReadS32() != 0) stream.Skip(13);
    stream.SkipWordCountedArray(4);
    TFMTransferInfos::LoadFromStream(stream);
    stream.SkipByteCountedArray(6);
    stream.Skip(12);
    stream.SkipWordCountedArray(4);
    stream.SkipByteCountedArray(5);
    stream.SkipByteCountedArray(5);
    if (version >= 210) {
        if (stream.ReadU8() != 0) {
            stream.Skip(10);
            stream.SkipByteCountedArray(4);
        }
    }
    // The part shared with other team containers comes last in the record.
    TFMTeamCont::LoadFromStream(stream, version);
}

void TFMClub::ResolveReferences(const TFMNationContainer& nations, const TFMDatabaseContainer& people,
                                const TFMCompetitionContainer&, const TFMTeamContainer& teams) {
    Nation = nations.Get(NationIndex);
    LinkedPerson = people.GetByIndex(LinkedPersonIndex);
    PersonListA.ConvertIndexes(people);
    PersonListB.ConvertIndexes(people);
    ResolveReferences(teams);
}

void TFMLeagueBodyClub::LoadFromStream(TFMFileStream& stream, int16_t version) {
    // The extra bytes stand before the ordinary club layout, so they must be skipped first.
    stream.Skip(9);
    TFMClub::LoadFromStream(stream, version);
}

TFMClubContainer::TFMClubContainer() : TFMTable(QStringLiteral("Club"), QStringLiteral("TFMClubContainer")) {}

std::unique_ptr<TFMDatabaseEntity> TFMClubContainer::CreateEntity(uint8_t recordType) {
    switch (recordType) {
        case 0:
            return std::make_unique<TFMClub>();
        case 12:
            return std::make_unique<TFMLeagueBodyClub>();
    }
    // Reached for any type other than 0 and 12. There is no return after it, so it must not come
    // back.
    RaiseUnknownRecordType(KindWord(), recordType);
}

void TFMClubContainer::ConvertIndexes(const TFMNationContainer& nations, const TFMDatabaseContainer& people,
                                      const TFMCompetitionContainer& competitions,
                                      const TFMTeamContainer& teams) {
    ConvertEach(KindWord(), [&](TFMDatabaseEntity& record) {
        // The cast holds because CreateEntity makes nothing but TFMClub and a class derived from
        // it.
        static_cast<TFMClub&>(record).ResolveReferences(nations, people, competitions, teams);
    });
}

}  // namespace varrow
