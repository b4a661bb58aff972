// Applies arbitrary bytes as a language database (language 1) to a small loaded world whose clubs,
// nations and competitions have the unique ids 1 to 3. Every failure must be one of the load errors
// with its message: anything else (a crash, a sanitizer report, a hang, a huge allocation) is a finding.
#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "TableWriter.h"
#include "WorldRecords.h"
#include "database/FMLangDB.h"
#include "model/FMClub.h"
#include "model/FMCompetition.h"
#include "model/FMNation.h"
#include "savefile/FMFileStream.h"
#include "savefile/LoadErrors.h"

namespace {

constexpr int16_t Version = 244;

template <class Table, class Record, class WriteBody>
void Fill(Table& table, std::vector<Record> records, WriteBody writeBody) {
    fmwriter::ByteWriter out;
    fmwriter::WriteTable(out, records, Version, writeBody);
    varrow::TFMFileStream stream(std::make_unique<varrow::TMemorySource>(out.Data()));
    table.LoadFromStream(stream, Version);
}

struct World {
    varrow::TFMClubContainer clubs;
    varrow::TFMCompetitionContainer competitions;
    varrow::TFMNationContainer nations;

    World() {
        std::vector<fmwriter::ClubRecord> clubRecords(3);
        std::vector<fmwriter::NationRecord> nationRecords(3);
        std::vector<fmwriter::CompetitionRecord> competitionRecords(3);
        for (int32_t i = 0; i < 3; ++i) {
            clubRecords[i].owner.uniqueId = i + 1;
            nationRecords[i].owner.uniqueId = i + 1;
            competitionRecords[i].uniqueId = i + 1;
        }
        Fill(clubs, clubRecords, fmwriter::WriteClub);
        Fill(nations, nationRecords, fmwriter::WriteNation);
        Fill(competitions, competitionRecords, fmwriter::WriteCompetition);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static World world;
    varrow::TFMLangDB langDB;
    langDB.LanguageID = 1;
    varrow::TFMFileStream stream(std::make_unique<varrow::TMemorySource>(
        QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size))));
    try {
        langDB.LoadFromStream(stream, world.clubs, world.competitions, world.nations);
    } catch (const varrow::EVarrowError& e) {
        if (e.Message().isEmpty()) __builtin_trap();
    }
    return 0;
}
