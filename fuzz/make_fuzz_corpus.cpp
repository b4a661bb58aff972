// Writes the seed corpus of the saved-game fuzzer: small games built by the project's writer.
#include <QDir>
#include <QString>

#include <cstdio>

#include "SaveGameWriter.h"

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
    std::printf("%d files\n", written);
    return 0;
}
