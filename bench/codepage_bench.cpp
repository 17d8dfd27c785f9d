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

// The same text written back, and text that code page 932 cannot hold (each emoji a '?').
void EncodeJapanese(benchmark::State& state) {
    std::string utf8;
    while (utf8.size() < static_cast<std::size_t>(state.range(0)))
        utf8 += "\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e\xe3\x81\xae\xe6\x96\x87\xe5\xad\x97,";
    for (auto _ : state)
        benchmark::DoNotOptimize(cp932::encode(utf8));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(utf8.size()));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(EncodeJapanese)->RangeMultiplier(4)->Range(64 << 10, 4 << 20)->Complexity();

void EncodeUnheld(benchmark::State& state) {
    std::string utf8;
    while (utf8.size() < static_cast<std::size_t>(state.range(0)))
        utf8 += "\xf0\x9f\x98\x80";
    for (auto _ : state)
        benchmark::DoNotOptimize(cp932::encode(utf8));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(utf8.size()));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(EncodeUnheld)->RangeMultiplier(4)->Range(64 << 10, 4 << 20)->Complexity();

}  // namespace

BENCHMARK_MAIN();
