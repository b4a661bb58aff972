// Loads one table of 65,536 records whose unique ids are sequential, and one whose ids are all
// multiples of the table's size (which a remainder-only index would chain into one bucket), and looks
// every id up again. The two must take about the same time.
//
//   bench_index [--records N] [--runs R]
#include <QByteArray>
#include <QCoreApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "core/io/filestream.h"
#include "core/io/streamsource.h"
#include "core/model/personname.h"
#include "writer/bytewriter.h"
#include "writer/namerecords.h"
#include "writer/tablewriter.h"

namespace {

QByteArray nameTable(int32_t records, int64_t step) {
    std::vector<fmwriter::NameRecord> names(static_cast<size_t>(records));
    for (int32_t i = 0; i < records; ++i) {
        names[static_cast<size_t>(i)].rowId = i;
        names[static_cast<size_t>(i)].uniqueId = static_cast<int32_t>(int64_t{i} * step);
    }
    fmwriter::ByteWriter out;
    fmwriter::writeTable(out, names, 244, fmwriter::writeName);
    return out.data();
}

// Seconds of the best run: load the table, then find every record by its id.
double loadAndLookUp(const QByteArray& bytes, int runs, int32_t records, int64_t step) {
    double best = 1e9;
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        varrow::FileStream stream(std::make_unique<varrow::MemorySource>(bytes));
        varrow::NameContainer table;
        table.loadFromStream(stream, 244);
        int32_t found = 0;
        for (int32_t i = 0; i < records; ++i)
            found += table.findByUniqueID(static_cast<int32_t>(int64_t{i} * step)) != nullptr;
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (found != records) std::fprintf(stderr, "only %d of %d ids found\n", found, records);
        best = std::min(best, seconds);
    }
    return best;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    int32_t records = 65536;
    int runs = 5;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--records") == 0) records = std::max(1, std::atoi(argv[i + 1]));
        if (std::strcmp(argv[i], "--runs") == 0) runs = std::max(1, std::atoi(argv[i + 1]));
    }
    const struct {
        const char* name;
        int64_t step;
    } cases[] = {{"sequential ids", 1}, {"colliding ids", records}};
    for (const auto& c : cases) {
        const QByteArray bytes = nameTable(records, c.step);
        std::printf("%-15s %d records: load and look-up %.3f s (best of %d)\n", c.name, records,
                    loadAndLookUp(bytes, runs, records, c.step), runs);
    }
    return 0;
}
