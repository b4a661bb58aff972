// varrow-mkgame: writes a deterministic synthetic saved game.
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "GameDatabaseWriter.h"
#include "SaveGameWriter.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: varrow-mkgame OUT.fm [--db-version V]\n");
        return 2;
    }
    int version = 244;
    for (int i = 2; i + 1 < argc; i += 2)
        if (std::strcmp(argv[i], "--db-version") == 0) version = std::atoi(argv[i + 1]);

    fmwriter::GameDatabaseOptions options;
    options.version = static_cast<int16_t>(version);
    const QByteArray db = fmwriter::GameDatabase({}, options);
    fmwriter::SaveGameWriter game;
    game.AddKind1Entry().AddGameInfo(fmwriter::GameInfo(20050801)).AddGameDatabase(db);
    if (!game.WriteTo(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    std::printf("DatabaseVersion: %d\n", version);
    return 0;
}
