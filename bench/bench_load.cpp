// Loads a generated world of 250,000 people the way the program does and reports file size, load time,
// throughput and peak memory.
//
//   bench_load [--people N] [--version V] [--runs R] [FILE]
//
// Without FILE the world is generated into a temporary file by a child process, so that the memory the
// generator used does not count towards this process's peak.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

#include "benchsupport.h"
#include "core/game/savegamedatabase.h"
#include "core/model/club.h"
#include "core/model/competition.h"
#include "core/model/nation.h"
#include "core/model/nonplayingdata.h"
#include "core/model/personcontainer.h"
#include "core/model/persondata.h"
#include "core/model/personname.h"
#include "core/model/playingdata.h"
#include "core/model/team.h"
#include "mkgame/worldgenerator.h"

namespace {

using bench::cpuSeconds;
using bench::generateInChild;
using bench::loadGame;
using bench::peakKilobytes;

// Adds up the counts of eleven tables. In main it has to run between the load and clearAll, while
// the tables still hold what was loaded.
int64_t recordCount(const varrow::SaveGameDatabase& db) {
    const varrow::DatabaseTable* tables[] = {
        db.clubs.get(),       db.competitions.get(), db.nations.get(),       db.firstNames.get(),
        db.secondNames.get(), db.commonNames.get(),  db.teams.get(),         db.people.get(),
        db.personData.get(),  db.playingData.get(),  db.nonPlayingData.get()};
    int64_t records = 0;
    for (const varrow::DatabaseTable* table : tables) records += table->count();
    return records;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    mkgame::WorldOptions options;
    options.people = 250000;
    // The option below keeps this at 1 or more, because the front and middle elements taken after
    // the loop need at least one run.
    int runs = 5;
    QString path;
    // An option takes the argument after it by advancing i. Whatever is not an option with a value
    // becomes the path, and the last such argument wins.
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (hasValue && std::strcmp(argv[i], "--people") == 0)
            options.people = std::atoi(argv[++i]);
        else if (hasValue && std::strcmp(argv[i], "--version") == 0)
            options.version = static_cast<int16_t>(std::atoi(argv[++i]));
        else if (hasValue && std::strcmp(argv[i], "--runs") == 0)
            runs = std::max(1, std::atoi(argv[++i]));
        else
            path = QString::fromLocal8Bit(argv[i]);
    }

    // Declared outside the if because its destructor deletes the directory: the generated file has
    // to last until the final run has loaded it.
    QTemporaryDir dir;
    if (path.isEmpty()) {
        path = dir.filePath(QStringLiteral("bench.fm"));
        const auto start = std::chrono::steady_clock::now();
        if (!generateInChild(options, path)) {
            std::fprintf(stderr, "could not generate the world\n");
            return 1;
        }
        const std::chrono::duration<double> generated = std::chrono::steady_clock::now() - start;
        std::printf("generated %d people, version %d, in %.2f s\n", options.people, options.version,
                    generated.count());
    }
    const double megabytes = static_cast<double>(QFileInfo(path).size()) / (1024.0 * 1024.0);
    // Taken before the first load, so that the report can set the final peak against what the
    // process needed without a game.
    const int64_t baseKilobytes = peakKilobytes();

    std::vector<double> seconds;
    std::vector<double> cpuTimes;
    std::vector<double> clearSeconds;
    int64_t records = 0;
    for (int run = 0; run < runs; ++run) {
        // A new database for each run, so no load finds records of the one before. Its destructor
        // runs after both timings have ended.
        varrow::SaveGameDatabase db;
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = cpuSeconds();
        if (!loadGame(db, path)) return 1;
        seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        cpuTimes.push_back(cpuSeconds() - cpuStart);
        // Counted after the load's clocks are read and before clearAll, so counting adds nothing
        // to either time. Each run overwrites the value.
        records = recordCount(db);
        // "Clearing Memory" before the next load, as the program pays for it.
        const auto clearStart = std::chrono::steady_clock::now();
        db.clearAll();
        clearSeconds.push_back(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - clearStart).count());
    }
    // The three lists are sorted separately, so the best wall time and the best processor time may
    // come from different runs.
    std::sort(clearSeconds.begin(), clearSeconds.end());
    std::sort(seconds.begin(), seconds.end());
    std::sort(cpuTimes.begin(), cpuTimes.end());
    const double best = seconds.front();
    // With 5 runs this is index 2, the true middle; with 4 runs it is also index 2, the higher of
    // the two middle values.
    const double median = seconds[seconds.size() / 2];
    const int64_t peak = peakKilobytes();

    std::printf("file size:      %.1f MB\n", megabytes);
    std::printf("records:        %lld\n", static_cast<long long>(records));
    std::printf("load time:      %.3f s best, %.3f s median of %d (processor time %.3f s best)\n", best,
                median, runs, cpuTimes.front());
    std::printf("clear time:     %.4f s median\n", clearSeconds[clearSeconds.size() / 2]);
    // Both rates divide by the best time: a 100 MB file with 2,000,000 records loaded in 0.5 s
    // prints 200 MB/s and 4.00 million records/s.
    std::printf("throughput:     %.0f MB/s, %.2f million records/s (best run)\n", megabytes / best,
                static_cast<double>(records) / best / 1e6);
    // The ratio uses the whole peak, including what was there before loading: 307,200 kB is 300
    // MB, which for a 100 MB file prints 3.00.
    std::printf("peak memory:    %.1f MB (%.1f MB before loading), %.2f x the file\n", peak / 1024.0,
                baseKilobytes / 1024.0, peak / 1024.0 / megabytes);
    return 0;
}
