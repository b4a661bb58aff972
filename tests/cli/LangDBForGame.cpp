// Test helper for the command-line tests: writes a language database for a saved game that renames
// every club, nation and competition of that game. Language 8 prefixes "L8 " to each name, language
// 3 "L3 ", and the block of a language missing from the table "L? ".
//
//   varrow-test-langdb GAME.fm OUT.dat
#include <QCoreApplication>
#include <QFile>
#include <cstdio>

#include "LangDBWriter.h"
#include "database/FMSaveGameDatabase.h"
#include "model/FMClub.h"
#include "model/FMCompetition.h"
#include "model/FMNation.h"
#include "savefile/LoadErrors.h"

using namespace varrow;

namespace {

fmwriter::LangDBBlock Renaming(const TFMSaveGameDatabase& db, const QString& prefix) {
    fmwriter::LangDBBlock block;
    for (int32_t i = 0; i < db.Clubs->Count(); ++i) {
        const TFMClub* club = db.Clubs->Get(i);
        fmwriter::LangDBClub record;
        record.uniqueId = club->UniqueID;
        record.name = prefix + club->Name;
        block.clubs.push_back(record);
    }
    for (int32_t i = 0; i < db.Nations->Count(); ++i) {
        const TFMNation* nation = db.Nations->Get(i);
        fmwriter::LangDBNation record;
        record.uniqueId = nation->UniqueID;
        record.name = prefix + nation->Name;
        block.nations.push_back(record);
    }
    for (int32_t i = 0; i < db.Competitions->Count(); ++i) {
        const TFMCompetition* competition = db.Competitions->Get(i);
        fmwriter::LangDBCompetition record;
        record.uniqueId = competition->UniqueID;
        record.name = prefix + competition->Name;
        record.choiceName = prefix + competition->ChoiceName;
        block.competitions.push_back(record);
    }
    return block;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fputs("usage: varrow-test-langdb GAME.fm OUT.dat\n", stderr);
        return 2;
    }
    TFMSaveGameDatabase db;
    db.FileName = QString::fromLocal8Bit(argv[1]);
    try {
        db.Load();
    } catch (const EVarrowError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    fmwriter::LangDBFile file;
    file.blocks = {Renaming(db, QStringLiteral("L? ")), Renaming(db, QStringLiteral("L8 ")),
                   Renaming(db, QStringLiteral("L3 "))};
    file.languages = {{8, 1}, {3, 2}};
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly) || out.write(fmwriter::LangDB(file)) < 0) return 1;
    return 0;
}
