// Test helper for the command-line tests: writes a language database for a saved game that renames
// every club, nation and competition of that game. Language 8 prefixes "L8 " to each name, language
// 3 "L3 ", and the block of a language missing from the table "L? ". With --lone-surrogate, the
// language 8 names start with an unpaired UTF-16 surrogate before "L8 ", as a damaged or hostile
// database may have them.
//
//   varrow-test-langdb GAME.fm OUT.dat [--lone-surrogate]
#include <QCoreApplication>
#include <QFile>
#include <cstdio>

#include "core/base/errors.h"
#include "core/game/savegamedatabase.h"
#include "core/model/club.h"
#include "core/model/competition.h"
#include "core/model/nation.h"
#include "writer/langdbwriter.h"

using namespace varrow;

namespace {

fmwriter::LangDBBlock renaming(const SaveGameDatabase& db, const QString& prefix) {
    fmwriter::LangDBBlock block;
    for (int32_t i = 0; i < db.clubs->count(); ++i) {
        const Club* club = db.clubs->get(i);
        fmwriter::LangDBClub record;
        record.uniqueId = club->uniqueID;
        record.name = prefix + club->name;
        block.clubs.push_back(record);
    }
    for (int32_t i = 0; i < db.nations->count(); ++i) {
        const Nation* nation = db.nations->get(i);
        fmwriter::LangDBNation record;
        record.uniqueId = nation->uniqueID;
        record.name = prefix + nation->name;
        block.nations.push_back(record);
    }
    for (int32_t i = 0; i < db.competitions->count(); ++i) {
        const Competition* competition = db.competitions->get(i);
        fmwriter::LangDBCompetition record;
        record.uniqueId = competition->uniqueID;
        record.name = prefix + competition->name;
        record.choiceName = prefix + competition->choiceName;
        block.competitions.push_back(record);
    }
    return block;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const bool loneSurrogate = argc == 4 && QByteArray(argv[3]) == "--lone-surrogate";
    if (argc != 3 && !loneSurrogate) {
        std::fputs("usage: varrow-test-langdb GAME.fm OUT.dat [--lone-surrogate]\n", stderr);
        return 2;
    }
    SaveGameDatabase db;
    db.fileName = QString::fromLocal8Bit(argv[1]);
    try {
        db.load();
    } catch (const VarrowError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    fmwriter::LangDBFile file;
    const QString prefix8 = (loneSurrogate ? QString(QChar(0xD800)) : QString()) + QStringLiteral("L8 ");
    file.blocks = {renaming(db, QStringLiteral("L? ")), renaming(db, prefix8),
                   renaming(db, QStringLiteral("L3 "))};
    file.languages = {{8, 1}, {3, 2}};
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly) || out.write(fmwriter::langDB(file)) < 0) return 1;
    return 0;
}
