// The players of a saved game ranked in each text column, as the first sort by that column ranks
// them: a fresh set of ranks each run, so every run makes, folds, keys and sorts the texts anew.
// Reports per column the median and best wall time and the median processor time (both cores
// count) and how many different ranks there are, in the collation of the locale the environment
// gives.
//
//   bench_ranks [--runs R] FILE
//
// FILE is a saved game, such as the world bench/cold.sh makes.
#include <QCoreApplication>
#include <QLocale>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

#include "benchsupport.h"
#include "core/game/savegamedatabase.h"
#include "core/model/personcontainer.h"
#include "core/search/playerranks.h"
#include "core/search/resultcolumns.h"

using namespace varrow;

namespace {

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    int runs = 7;
    QString path;
    for (int i = 1; i < argc; ++i) {
        if (i + 1 < argc && std::strcmp(argv[i], "--runs") == 0)
            runs = std::max(1, std::atoi(argv[++i]));
        else
            path = QString::fromLocal8Bit(argv[i]);
    }
    if (path.isEmpty()) {
        std::fprintf(stderr, "usage: bench_ranks [--runs R] FILE\n");
        return 2;
    }

    SaveGameDatabase db;
    if (!bench::loadGame(db, path)) return 1;
    std::printf("players: %d, locale: %s, %d runs each\n", db.people->playerList.count(),
                qPrintable(QLocale().name()), runs);
    std::printf("%-24s %10s %10s %10s %9s\n", "column", "median s", "best s", "cpu s", "ranks");
    for (int32_t column = 0; column < ResultColumnCount; ++column) {
        const ResultColumn& c = *resultColumn(column);
        if (c.kind != ColumnKind::Text) continue;
        std::vector<double> wall;
        std::vector<double> cpu;
        uint32_t classes = 0;
        for (int run = 0; run < runs; ++run) {
            PlayerRanks ranks;
            const auto start = std::chrono::steady_clock::now();
            const double cpuStart = bench::cpuSeconds();
            const std::vector<uint32_t>& ranked = *ranks.ranks(db, column);
            wall.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            cpu.push_back(bench::cpuSeconds() - cpuStart);
            classes = ranked.empty() ? 0 : *std::max_element(ranked.begin(), ranked.end()) + 1;
        }
        std::printf("%-24s %10.4f %10.4f %10.4f %9u\n", c.title, median(wall),
                    *std::min_element(wall.begin(), wall.end()), median(cpu), classes);
    }
    return 0;
}
