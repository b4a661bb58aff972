// varrow-cli: loads a saved game read-only and reports what it holds.
#include <QCoreApplication>
#include <QString>

#include <cstdio>

#include "database/FMSaveGameDatabase.h"
#include "savefile/LoadErrors.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: varrow-cli GAME.fm\n");
        return 2;
    }
    varrow::TFMSaveGameDatabase database;
    database.FileName = args[1];
    try {
        database.Load();
    } catch (const varrow::EVarrowError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    std::printf("DatabaseVersion: %d\n", database.DatabaseVersion);
    std::printf("GameDate: %s\n", qPrintable(varrow::FormatDate(database.GameDate.AsDateTime())));
    std::printf("GameID: %d\n", database.GameID);
    return 0;
}
