#include <benchmark/benchmark.h>

#include <string>

#include "common/codepage.h"

namespace {

// A file of unassigned pairs: every pair is a bad sequence. The time should grow in
// proportion to the size.
void DecodeBadBytes(benchmark::State& state) {
    const std::string bytes(static_cast<std::size_t>(state.range(0)), '\x85');
    for (auto _ : state)
        benchmark::DoNotOptimize(cp932::decode(bytes));
    state.SetBytesProcessed(state.iterations() * state.range(0));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(DecodeBadBytes)->RangeMultiplier(4)->Range(64 << 10, 4 << 20)->Complexity();

// Ordinary Japanese text, for comparison.
void DecodeJapanese(benchmark::State& state) {
    std::string bytes;
    while (bytes.size() < static_cast<std::size_t>(state.range(0)))
        bytes += "\x93\xfa\x96\x7b\x8c\xea\x82\xcc\x95\xb6\x8e\x9a,";
    for (auto _ : state)
        benchmark::DoNotOptimize(cp932::decode(bytes));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(DecodeJapanese)->RangeMultiplier(4)->Range(64 << 10, 4 << 20)->Complexity();

}  // namespace

BENCHMARK_MAIN();
