// Writes the seed corpus of the saved-game fuzzer: small generated worlds of several database versions,
// which reach every record reader, and bare database headers.
#include <QDir>
#include <QFile>
#include <QString>
#include <cstdio>

#include "SaveGameWriter.h"
#include "WorldGenerator.h"

namespace {

bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: make_fuzz_corpus DIR\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    dir.mkpath(".");
    int written = 0;
    for (int16_t version : {203, 210, 224, 225, 244}) {
        fmwriter::ByteWriter db;
        fmwriter::WriteGameDatabaseHeader(db, version, 100, 2005);
        fmwriter::SaveGameWriter game;
        game.AddKind0Entry().AddGameInfo(fmwriter::GameInfo(version)).AddGameDatabase(db.Data());
        written += game.WriteTo(dir.filePath(QStringLiteral("header_%1.fm").arg(version)));
    }
    // The smallest worlds keep inputs short, so the fuzzer runs fast and mutates every record kind.
    for (int16_t version : {203, 206, 210, 216, 219, 224, 228, 232, 237, 239, 241, 244}) {
        const mkgame::GeneratedWorld world = mkgame::GenerateWorld({mkgame::MinimumPeople, version, 1});
        written += WriteFile(dir.filePath(QStringLiteral("world_%1.fm").arg(version)), world.SaveGame);
    }
    std::printf("%d files\n", written);
    return 0;
}
