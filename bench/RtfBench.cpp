// A long interpretation text as RTF, as an older word processor saved it: read into
// styled runs, and the runs written out again.
#include <string>

#include <benchmark/benchmark.h>

#include "RtfReader.h"
#include "RtfWriter.h"

namespace {

std::string MakeDocument(size_t bytes)
{
    std::string rtf =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}"
        "{\\f1\\fnil\\fcharset2 Glyphwerk;}}{\\colortbl ;\\red128\\green0\\blue0;}"
        "{\\info{\\title Deutung}}\\viewkind4\\uc1\r\n";
    // The size is tested before each paragraph, so the text ends with a whole one and can run past
    // the bytes asked for.
    for (int n = 0; rtf.size() < bytes; ++n) {
        rtf += "\\pard\\qj\\f0\\fs20 {\\b Die Sonne im L\\'f6wen} ({\\f1\\'41}) bedeutet W\\'e4rme, "
               "Gro\\'dfz\\'fcgigkeit und {\\i Selbstbewusstsein}; \\cf1 Absatz " +
               std::to_string(n) + "\\cf0 \\u8222?Zitat\\u8220? \\{Klammer\\}.\\par\r\n";
    }
    return rtf + "}";
}

const std::string& Document()
{
    // Built on the first call and kept, so the benchmarks share one text.
    static const std::string document = MakeDocument(200 * 1024);
    return document;
}

void BM_ReadRtf200K(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadRtf(Document()));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Document().size()));
}
BENCHMARK(BM_ReadRtf200K)->Unit(benchmark::kMillisecond);

void BM_WriteRtf200K(benchmark::State& state)
{
    // Read before the loop, so that only the writing is timed.
    const RtfDocument runs = ReadRtf(Document());
    for (auto _ : state)
        benchmark::DoNotOptimize(WriteRtf(runs));
    // Counts the source's bytes, not those written, so the rate compares with BM_ReadRtf200K's.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Document().size()));
}
BENCHMARK(BM_WriteRtf200K)->Unit(benchmark::kMillisecond);

void BM_RtfToPlainText200K(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(RtfToPlainText(Document()));
}
BENCHMARK(BM_RtfToPlainText200K)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
