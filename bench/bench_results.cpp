// The result list over a generated world of 250,000 people: every player listed, sorted by Name,
// Ability, Contract End and Scout Rating in both directions, and exported as CSV with the ten
// default columns and with all 107. Reports the players, the times and the memory.
//
//   bench_results [--people N] [--runs R] [FILE]
//
// Without FILE the world is generated into a temporary file by a child process, so that the memory
// the generator used does not count towards this process's peak.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QIODevice>
#include <QLocale>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

#include "benchsupport.h"
#include "core/export/exporterfactory.h"
#include "core/export/resultlistsource.h"
#include "core/game/savegamedatabase.h"
#include "core/model/personcontainer.h"
#include "core/search/columnlayout.h"
#include "core/search/resultlist.h"
#include "core/search/resultsources.h"
#include "mkgame/worldgenerator.h"

using namespace varrow;

namespace {

using bench::cpuSeconds;
using bench::generateInChild;
using bench::loadGame;
using bench::peakKilobytes;

// Takes the bytes an export writes and counts them.
class CountingSink : public QIODevice {
public:
    // QIODevice refuses writes until it is open, so the sink opens itself and is ready for an
    // exporter at once.
    CountingSink() { open(QIODevice::WriteOnly); }
    qint64 written = 0;

protected:
    qint64 readData(char*, qint64) override { return -1; }
    // Reporting the full length tells QIODevice that every byte was taken. Nothing is kept, so an
    // export's time includes no disk work and its memory figure no copy of the output.
    qint64 writeData(const char*, qint64 length) override {
        written += length;
        return length;
    }
};

// All in seconds. Wall and processor times are ranked separately, so bestCpu need not belong to
// the run that gave bestWall.
struct Timing {
    double bestWall;
    double medianWall;
    double bestCpu;
};

// Runs the step `runs` times, each after an untimed preparation.
Timing measure(int runs, const std::function<void()>& prepare, const std::function<void()>& step) {
    std::vector<double> wall;
    std::vector<double> cpu;
    for (int run = 0; run < runs; ++run) {
        // Runs before either clock is read, so a step can start from the same state each time at
        // no cost to its result.
        prepare();
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = cpuSeconds();
        step();
        wall.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        cpu.push_back(cpuSeconds() - cpuStart);
    }
    // front() and the middle element need at least one run. For an even number of runs the median
    // is the higher of the two middle values.
    std::sort(wall.begin(), wall.end());
    std::sort(cpu.begin(), cpu.end());
    return {wall.front(), wall[wall.size() / 2], cpu.front()};
}

// The aim is held against the best wall time, not the median, and meeting it exactly passes: with
// an aim of 0.3, a best of 0.312 s is flagged.
void report(const char* what, const Timing& t, double aim) {
    std::printf("%-34s %.3f s best, %.3f s median (processor %.3f s)%s\n", what, t.bestWall, t.medianWall,
                t.bestCpu, t.bestWall <= aim ? "" : "   ABOVE AIM");
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Set before the load, so that each QLocale made by default afterwards is US English, whatever
    // the environment says.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    mkgame::WorldOptions options;
    options.people = 250000;
    int runs = 5;
    QString path;
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (hasValue && std::strcmp(argv[i], "--people") == 0)
            options.people = std::atoi(argv[++i]);
        else if (hasValue && std::strcmp(argv[i], "--runs") == 0)
            runs = std::max(1, std::atoi(argv[++i]));
        else
            path = QString::fromLocal8Bit(argv[i]);
    }

    QTemporaryDir dir;
    if (path.isEmpty()) {
        path = dir.filePath(QStringLiteral("bench.fm"));
        if (!generateInChild(options, path)) {
            std::fprintf(stderr, "could not generate the world\n");
            return 1;
        }
    }

    const int64_t baseKilobytes = peakKilobytes();
    SaveGameDatabase db;
    if (!loadGame(db, path)) return 1;
    const int64_t loadedKilobytes = peakKilobytes();

    // The fill goes through sources but lands in search, which the sorts and exports then use. The
    // database must be bound before the first fill.
    ResultList search;
    ResultSources sources(search);
    sources.bindDatabase(&db);
    // Nothing is prepared here, so each run after the first fills a list that already holds the
    // players.
    const Timing fill = measure(
        runs, [] {}, [&] { sources.fillAllPlayers(); });
    const int64_t filledKilobytes = peakKilobytes();
    std::printf("people:   %d\n", db.people->count());
    std::printf("players:  %d listed\n", search.count());
    // An aim of 1e9 seconds is never exceeded in practice, so the fill is reported without a
    // verdict.
    report("fill with every player (by Name)", fill, 1e9);

    struct SortCase {
        const char* title;
        const char* label;
    };
    const SortCase sorts[] = {
        {"Name", "sort Name"},
        {"Ability", "sort Ability"},
        {"Contract End", "sort Contract End"},
        {"Scout Rating", "sort Scout Rating"},
    };
    for (const SortCase& sort : sorts) {
        const int32_t column = findResultColumn(QString::fromLatin1(sort.title));
        for (const SortDirection direction : {SortDirection::Ascending, SortDirection::Descending}) {
            // Each run starts from the list as the fill shows it, by Name ascending.
            const Timing t = measure(
                runs, [&] { search.sortBy(NameColumn, SortDirection::Ascending); },
                [&] { search.sortBy(column, direction); });
            // Kept in a named variable because report gets only a pointer into its bytes.
            const QByteArray label = QByteArray(sort.label) +
                                     (direction == SortDirection::Ascending ? " ascending" : " descending");
            report(label.constData(), t, 0.3);
        }
    }
    const int64_t sortedKilobytes = peakKilobytes();

    // The last case leaves the list by Scout Rating descending; this puts it back by Name before
    // the exports.
    search.sortBy(NameColumn, SortDirection::Ascending);
    struct ExportCase {
        const char* label;
        ColumnLayout layout;
        double aim;
    };
    const ExportCase exports[] = {
        {"CSV export, 10 default columns", ColumnLayout(), 0.5},
        {"CSV export, all 107 columns", ColumnLayout::allColumns(), 3.0},
    };
    for (const ExportCase& e : exports) {
        // Made once per layout, outside the timing, and it must outlive the exporters, which are
        // given its address.
        const ResultListSource source(search, e.layout);
        qint64 bytes = 0;
        const Timing t = measure(
            std::min(runs, 3), [] {},
            [&] {
                // A new sink per run starts its count at 0, so bytes ends as the size of one
                // export rather than the sum of them.
                CountingSink sink;
                createExporter(QStringLiteral(".csv"), &source)->exportTo(sink);
                bytes = sink.written;
            });
        report(e.label, t, e.aim);
        std::printf("%-34s %.1f MB written\n", "", static_cast<double>(bytes) / (1024.0 * 1024.0));
    }
    const int64_t exportedKilobytes = peakKilobytes();

    // Each figure is the peak so far, not the memory in use at that moment, so a stage that stays
    // below an earlier peak shows no growth.
    std::printf(
        "peak memory: %.1f MB before loading, %.1f MB loaded, %.1f MB listed, %.1f MB after the sorts, "
        "%.1f MB after the exports\n",
        baseKilobytes / 1024.0, loadedKilobytes / 1024.0, filledKilobytes / 1024.0, sortedKilobytes / 1024.0,
        exportedKilobytes / 1024.0);
    return 0;
}
