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

#include "BenchSupport.h"
#include "WorldGenerator.h"
#include "database/FMSaveGameDatabase.h"
#include "model/FMClub.h"
#include "model/FMCompetition.h"
#include "model/FMName.h"
#include "model/FMNation.h"
#include "model/FMNonPlayingData.h"
#include "model/FMPersonContainer.h"
#include "model/FMPersonData.h"
#include "model/FMPlayingData.h"
#include "model/FMTeam.h"
#include "savefile/LoadErrors.h"

namespace {

using bench::CpuSeconds;
using bench::GenerateInChild;
using bench::PeakKilobytes;

int64_t RecordCount(const varrow::TFMSaveGameDatabase& db) {
    const varrow::TFMDatabaseContainer* tables[] = {
        db.Clubs.get(),       db.Competitions.get(), db.Nations.get(),       db.FirstNames.get(),
        db.SecondNames.get(), db.CommonNames.get(),  db.Teams.get(),         db.People.get(),
        db.PersonData.get(),  db.PlayingData.get(),  db.NonPlayingData.get()};
    int64_t records = 0;
    for (const varrow::TFMDatabaseContainer* table : tables) records += table->Count();
    return records;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    mkgame::WorldOptions options;
    options.people = 250000;
    int runs = 5;
    QString path;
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

    QTemporaryDir dir;
    if (path.isEmpty()) {
        path = dir.filePath(QStringLiteral("bench.fm"));
        const auto start = std::chrono::steady_clock::now();
        if (!GenerateInChild(options, path)) {
            std::fprintf(stderr, "could not generate the world\n");
            return 1;
        }
        const std::chrono::duration<double> generated = std::chrono::steady_clock::now() - start;
        std::printf("generated %d people, version %d, in %.2f s\n", options.people, options.version,
                    generated.count());
    }
    const double megabytes = static_cast<double>(QFileInfo(path).size()) / (1024.0 * 1024.0);
    const int64_t baseKilobytes = PeakKilobytes();

    std::vector<double> seconds;
    std::vector<double> cpuSeconds;
    int64_t records = 0;
    for (int run = 0; run < runs; ++run) {
        varrow::TFMSaveGameDatabase db;
        db.FileName = path;
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = CpuSeconds();
        try {
            db.Load();
        } catch (const varrow::EVarrowError& e) {
            std::fprintf(stderr, "load failed: %s\n", e.what());
            return 1;
        }
        seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        cpuSeconds.push_back(CpuSeconds() - cpuStart);
        records = RecordCount(db);
    }
    std::sort(seconds.begin(), seconds.end());
    std::sort(cpuSeconds.begin(), cpuSeconds.end());
    const double best = seconds.front();
    const double median = seconds[seconds.size() / 2];
    const int64_t peakKilobytes = PeakKilobytes();

    std::printf("file size:      %.1f MB\n", megabytes);
    std::printf("records:        %lld\n", static_cast<long long>(records));
    std::printf("load time:      %.3f s best, %.3f s median of %d (processor time %.3f s best)\n", best,
                median, runs, cpuSeconds.front());
    std::printf("throughput:     %.0f MB/s, %.2f million records/s (best run)\n", megabytes / best,
                static_cast<double>(records) / best / 1e6);
    std::printf("peak memory:    %.1f MB (%.1f MB before loading), %.2f x the file\n", peakKilobytes / 1024.0,
                baseKilobytes / 1024.0, peakKilobytes / 1024.0 / megabytes);
    return 0;
}
