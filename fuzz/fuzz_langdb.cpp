// Applies arbitrary bytes as a language database (language 1) to a small loaded world whose clubs,
// nations and competitions have the unique ids 1 to 3. Every failure must be one of the load errors
// with its message: anything else (a crash, a sanitizer report, a hang, a huge allocation) is a finding.
#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "core/base/errors.h"
#include "core/game/languagedatabase.h"
#include "core/io/filestream.h"
#include "core/model/club.h"
#include "core/model/competition.h"
#include "core/model/nation.h"
#include "writer/tablewriter.h"
#include "writer/worldrecords.h"

namespace {

constexpr int16_t version = 244;

template <class Table, class Record, class WriteBody>
void fill(Table& table, std::vector<Record> records, WriteBody writeBody) {
    fmwriter::ByteWriter out;
    fmwriter::writeTable(out, records, version, writeBody);
    varrow::FileStream stream(std::make_unique<varrow::MemorySource>(out.data()));
    table.loadFromStream(stream, version);
}

struct World {
    varrow::ClubContainer clubs;
    varrow::CompetitionContainer competitions;
    varrow::NationContainer nations;

    World() {
        std::vector<fmwriter::ClubRecord> clubRecords(3);
        std::vector<fmwriter::NationRecord> nationRecords(3);
        std::vector<fmwriter::CompetitionRecord> competitionRecords(3);
        for (int32_t i = 0; i < 3; ++i) {
            clubRecords[i].owner.uniqueId = i + 1;
            nationRecords[i].owner.uniqueId = i + 1;
            competitionRecords[i].uniqueId = i + 1;
        }
        fill(clubs, clubRecords, fmwriter::writeClub);
        fill(nations, nationRecords, fmwriter::writeNation);
        fill(competitions, competitionRecords, fmwriter::writeCompetition);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static World world;
    varrow::LanguageDatabase langDB;
    langDB.languageID = 1;
    varrow::FileStream stream(std::make_unique<varrow::MemorySource>(
        QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size))));
    try {
        langDB.loadFromStream(stream, world.clubs, world.competitions, world.nations);
    } catch (const varrow::VarrowError& e) {
        if (e.message().isEmpty()) std::abort();
    }
    return 0;
}
