// Small reads through the buffered stream over a generated file: the hot path of every load.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include "core/io/filestream.h"

using namespace varrow;

namespace {

// 96 MiB, or 100,663,296 bytes.
constexpr int64_t FileBytes = int64_t{96} << 20;

// The statics write the file once, on the first call, and both benchmarks share it. dir comes
// before path because path is built from it.
const QString& testFile() {
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString p = dir.filePath("stream.bin");
        QFile f(p);
        f.open(QIODevice::WriteOnly);
        QByteArray chunk(1 << 20, '\0');
        // The cast keeps the low byte: i = 0 gives 7, i = 9 gives 286 - 256 = 30.
        for (int i = 0; i < chunk.size(); ++i) chunk[i] = static_cast<char>(i * 31 + 7);
        for (int64_t written = 0; written < FileBytes; written += chunk.size()) f.write(chunk);
        return p;
    }();
    return path;
}

// A mix like a record layout: bytes, words, ints and skips, about 20 bytes a round.
void BM_SmallReadMix(benchmark::State& state) {
    // Fetched before the loop, so writing the file is not timed; opening the stream is.
    const QString path = testFile();
    int64_t bytes = 0;
    for (auto _ : state) {
        FileStream s(path);
        uint32_t sink = 0;
        // A round takes 22 bytes, so a guard of 32 keeps every read inside the file. The loop
        // stops with 30 bytes left.
        while (s.bytesLeft() >= 32) {
            sink += s.readU8();
            sink += s.readU16();
            sink += s.readU32();
            s.skip(3);
            sink += static_cast<uint32_t>(s.readS32());
            sink += static_cast<uint32_t>(s.readS8());
            s.skip(1);
            sink += s.readU16();
            sink += s.readU32();
        }
        benchmark::DoNotOptimize(sink);
        // The position includes skipped bytes, so they count towards the throughput.
        bytes += s.position();
    }
    state.SetBytesProcessed(bytes);
}
BENCHMARK(BM_SmallReadMix)->Unit(benchmark::kMillisecond);

// The file size is a multiple of 4, so this reads to the very end.
void BM_FourByteReads(benchmark::State& state) {
    const QString path = testFile();
    int64_t bytes = 0;
    for (auto _ : state) {
        FileStream s(path);
        uint32_t sink = 0;
        while (s.bytesLeft() >= 4) sink += s.readU32();
        benchmark::DoNotOptimize(sink);
        bytes += s.position();
    }
    state.SetBytesProcessed(bytes);
}
BENCHMARK(BM_FourByteReads)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
