// Small reads through the buffered stream over a generated file: the hot path of every load.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include "savefile/FMFileStream.h"

using namespace varrow;

namespace {

constexpr int64_t FileBytes = int64_t{96} << 20;

const QString& TestFile() {
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString p = dir.filePath("stream.bin");
        QFile f(p);
        f.open(QIODevice::WriteOnly);
        QByteArray chunk(1 << 20, '\0');
        for (int i = 0; i < chunk.size(); ++i) chunk[i] = static_cast<char>(i * 31 + 7);
        for (int64_t written = 0; written < FileBytes; written += chunk.size()) f.write(chunk);
        return p;
    }();
    return path;
}

// A mix like a record layout: bytes, words, ints and skips, about 20 bytes a round.
void BM_SmallReadMix(benchmark::State& state) {
    const QString path = TestFile();
    int64_t bytes = 0;
    for (auto _ : state) {
        TFMFileStream s(path);
        uint32_t sink = 0;
        while (s.BytesLeft() >= 32) {
            sink += s.ReadU8();
            sink += s.ReadU16();
            sink += s.ReadU32();
            s.Skip(3);
            sink += static_cast<uint32_t>(s.ReadS32());
            sink += static_cast<uint32_t>(s.ReadS8());
            s.Skip(1);
            sink += s.ReadU16();
            sink += s.ReadU32();
        }
        benchmark::DoNotOptimize(sink);
        bytes += s.Position();
    }
    state.SetBytesProcessed(bytes);
}
BENCHMARK(BM_SmallReadMix)->Unit(benchmark::kMillisecond);

void BM_FourByteReads(benchmark::State& state) {
    const QString path = TestFile();
    int64_t bytes = 0;
    for (auto _ : state) {
        TFMFileStream s(path);
        uint32_t sink = 0;
        while (s.BytesLeft() >= 4) sink += s.ReadU32();
        benchmark::DoNotOptimize(sink);
        bytes += s.Position();
    }
    state.SetBytesProcessed(bytes);
}
BENCHMARK(BM_FourByteReads)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
