// Writes the seed corpus of the saved-game fuzzer: small generated worlds of several database versions,
// which reach every record reader, bare database headers and the damaged games the loader refuses or
// reads once; with a second folder, also language databases for the language-database fuzzer, and
// with a third, shortlist files for the shortlist fuzzer, and with a fourth, criteria files for the
// criteria fuzzer.
#include <QDir>
#include <QFile>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/search/criteriafile.h"
#include "core/search/searchcriteria.h"
#include "mkgame/worldgenerator.h"
#include "writer/gamedatabasewriter.h"
#include "writer/langdbwriter.h"
#include "writer/savegamewriter.h"
#include "writer/shortlistwriter.h"

namespace {

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A block that renames club, nation and competition 1 and names an id the fuzzer's world lacks.
fmwriter::LangDBBlock seedBlock(const QString& tag) {
    fmwriter::LangDBBlock block;
    block.skippedRecords = 1;
    block.clubs = {{1, tag + " Alt", tag + " Club", "u", "e1", "e2"}, {77, "a", "b", "c", "d", "e"}};
    block.nations = {{1, tag + " Alt", tag + " Nation", "u", tag + "ish", {"x"}}};
    block.competitions = {{1, tag + " Choice", tag + " League", "u"}};
    return block;
}

int writeLangDBSeeds(const QDir& dir) {
    dir.mkpath(".");
    int written = 0;
    for (uint16_t version : {203, 244}) {
        fmwriter::LangDBFile file;
        file.version = version;
        file.blocks = {seedBlock("Default"), seedBlock("Chosen")};
        file.languages = {{0, 0}, {1, 1}};
        QFile out(dir.filePath(QStringLiteral("lang_db_%1.dat").arg(version)));
        written += out.open(QIODevice::WriteOnly) && out.write(fmwriter::langDB(file)) > 0;
    }
    return written;
}

// Games the loader must refuse or read only once: without a game database (the header alone, and a
// game cut before its database), the database stored twice, and a negative count of a skipped array.
int writeDamagedGames(const QDir& dir) {
    const QByteArray world = mkgame::generateWorld({mkgame::MinimumPeople, 236, 1}).saveGame;
    const QByteArray database = fmwriter::storedFile(world, "game_db");
    fmwriter::SaveGameWriter twice;
    twice.addGameDatabase(database).addGameDatabase(database).addGameInfo(
        fmwriter::storedFile(world, "game_info"));
    fmwriter::ByteWriter negative;
    fmwriter::writeGameDatabaseHeader(negative, 236, 100, 2005);
    negative.S32(-1).filler(80);
    fmwriter::SaveGameWriter negativeGame;
    negativeGame.addGameDatabase(negative.data());
    fmwriter::SaveGameWriter cut;
    cut.addFile("big", ".bin", QByteArray(1900, 'b')).addGameDatabase(database);

    int written = 0;
    written += writeFile(dir.filePath("no_database_header_only.fm"), fmwriter::SaveGameWriter().data());
    written += writeFile(dir.filePath("no_database_cut.fm"), cut.data().left(2004));
    written += writeFile(dir.filePath("database_twice.fm"), twice.data());
    written += writeFile(dir.filePath("negative_counted_array.fm"), negativeGame.data());
    return written;
}

int writeShortlistSeeds(const QDir& dir) {
    dir.mkpath(".");
    fmwriter::ShortlistRecord list;
    list.name = QStringLiteral("Strikers");
    list.uniqueIds = {1, 65536, 131072, 1, -5};
    fmwriter::ShortlistRecord overstated = list;
    overstated.storedCount = 0x7FFFFFFF;
    fmwriter::ShortlistRecord negative = list;
    negative.storedCount = -3;
    int written = 0;
    written += writeFile(dir.filePath("list.slf"), fmwriter::shortlistBytes(list));
    written += writeFile(dir.filePath("overstated.slf"), fmwriter::shortlistBytes(overstated));
    written += writeFile(dir.filePath("negative.slf"), fmwriter::shortlistBytes(negative));
    return written;
}

// Every key with its default, a few set values, the list items the fuzzer's lists hold, and the
// smallest files.
int writeCriteriaSeeds(const QDir& dir) {
    dir.mkpath(".");
    varrow::SearchCriteria criteria;
    criteria.cmbNation.assign({{QStringLiteral("Utopia"), nullptr}});
    criteria.cmbNation.setItemIndex(0);
    criteria.edName = QStringLiteral("Lee Mart");
    criteria.speMinAge.setValue(17);
    criteria.cbDefender = true;
    criteria.cmbSquadStatus.setItemIndex(2);
    int written = 0;
    written += writeFile(dir.filePath("full.json"), varrow::writeCriteria(criteria));
    written +=
        writeFile(dir.filePath("small.json"),
                  R"({"edName": "a b", "cmbDivision": "Premier", "speMaxAge": 23, "cbGoalkeeper": false})");
    written += writeFile(dir.filePath("empty.json"), "{}");
    return written;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: make_fuzz_corpus DIR [LANGDB_DIR [SHORTLIST_DIR [CRITERIA_DIR]]]\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    dir.mkpath(".");
    int written = 0;
    for (int16_t version : {203, 210, 224, 225, 244}) {
        fmwriter::ByteWriter db;
        fmwriter::writeGameDatabaseHeader(db, version, 100, 2005);
        fmwriter::SaveGameWriter game;
        game.addKind0Entry().addGameInfo(fmwriter::gameInfo(version)).addGameDatabase(db.data());
        written += game.writeTo(dir.filePath(QStringLiteral("header_%1.fm").arg(version)));
    }
    // The smallest worlds keep inputs short, so the fuzzer runs fast and mutates every record kind.
    for (int16_t version : {203, 206, 210, 216, 219, 224, 228, 232, 237, 239, 241, 244}) {
        const mkgame::GeneratedWorld world = mkgame::generateWorld({mkgame::MinimumPeople, version, 1});
        written += writeFile(dir.filePath(QStringLiteral("world_%1.fm").arg(version)), world.saveGame);
    }
    written += writeDamagedGames(dir);
    if (argc >= 3) written += writeLangDBSeeds(QDir(QString::fromLocal8Bit(argv[2])));
    if (argc >= 4) written += writeShortlistSeeds(QDir(QString::fromLocal8Bit(argv[3])));
    if (argc >= 5) written += writeCriteriaSeeds(QDir(QString::fromLocal8Bit(argv[4])));
    std::printf("%d files\n", written);
    return 0;
}
