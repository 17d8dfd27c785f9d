// Writing and reading the 91-item record of a full results sheet, against writing and reading
// the same bytes without the record format and the code page.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "bench/scratch_dir.h"
#include "common/codepage.h"
#include "common/record_file.h"
#include "common/safe_file.h"

namespace {

const char* const kName =
    "#11\xe6\x9c\x88"
    "24\xe6\x97\xa5"
    "ABC.txt";

// Date, organisation, competition, venue, audience, then 12 bouts of seven items, then the
// back colour and the text colour.
Record resultsSheet() {
    Record record{
        std::string("11\xe6\x9c\x88"
                    "24\xe6\x97\xa5"),                                       // 11月24日
        std::string("ABC\xe3\x83\x97\xe3\x83\xad\xe3\x83\xac\xe3\x82\xb9"),  // ABCプロレス
        std::string("\xe5\x86\xac\xe3\x81\xae\xe9\x99\xa3 2024"),            // 冬の陣 2024
        std::string("\xe5\x8f\xb0\xe6\x9d\xb1\xe5\x8c\xba\xe6\xb0\x91\xe9\xa4\xa8"),  // 台東区民館
        std::string("1,250\xe4\xba\xba"),                                             // 1,250人
    };
    for (int i = 0; i < 12; ++i) {
        const std::string n = std::to_string(i + 1);
        record.emplace_back("\xe7\xac\xac" + n + "\xe8\xa9\xa6\xe5\x90\x88 60\xe5\x88\x86" +
                            "1\xe6\x9c\xac\xe5\x8b\x9d\xe8\xb2\xa0");  // 第n試合 60分1本勝負
        record.emplace_back(
            "\xe5\xb1\xb1\xe7\x94\xb0\xe5\xa4\xaa\xe9\x83\x8e\r\n"
            "\xe4\xbd\x90\xe8\x97\xa4\xe6\xac\xa1\xe9\x83\x8e");  // 山田太郎 / 佐藤次郎
        record.emplace_back(n +
                            "\xe5\x88\x86"
                            "32\xe7\xa7\x92 \xe4\xbd\x93\xe5\x9b\xba\xe3\x82\x81");
        record.emplace_back("\xe9\x88\xb4\xe6\x9c\xa8\xe4\xb8\x89\xe9\x83\x8e");  // 鈴木三郎
        record.emplace_back(static_cast<std::int16_t>(i % 3 == 0));
        record.emplace_back(static_cast<std::int16_t>(i % 5 == 0));
        record.emplace_back(
            "\xe7\x86\xb1\xe6\x88\xa6\xe3\x80\x82\xe5\xa0\xb4\xe5\xa4\x96\xe4\xb9\xb1"
            "\xe9\x97\x98\xe3\x81\x82\xe3\x82\x8a");  // 熱戦。場外乱闘あり
    }
    record.emplace_back(std::int32_t{8421376});
    record.emplace_back(std::int32_t{16777215});
    if (record.size() != 91)
        throw std::logic_error("a results record has 91 items");
    return record;
}

// Reads the record back the way the results window does.
std::size_t readSheet(RecordReader& reader) {
    std::size_t total = 0;
    for (int i = 0; i < 5; ++i)
        total += reader.readText()->size();
    for (int i = 0; i < 12; ++i) {
        for (int j = 0; j < 4; ++j)
            total += reader.readText()->size();
        total += static_cast<std::size_t>(*reader.readInt16() + *reader.readInt16());
        total += reader.readText()->size();
    }
    total += static_cast<std::size_t>(*reader.readInt32() + *reader.readInt32());
    return total;
}

void RecordFileWriteRead(benchmark::State& state) {
    InScratchDir scratch;
    const std::vector<Record> records{resultsSheet()};
    for (auto _ : state) {
        if (!writeRecordFile(kName, records))
            state.SkipWithError("write failed");
        auto reader = RecordReader::open(kName);
        benchmark::DoNotOptimize(readSheet(*reader));
    }
}
BENCHMARK(RecordFileWriteRead);

// The same bytes through the same safe replace, without format, code page or parsing.
void RawSafeWriteRead(benchmark::State& state) {
    InScratchDir scratch;
    const std::string bytes = cp932::encode(formatRecord(resultsSheet()));
    for (auto _ : state) {
        if (!replaceFile(kName, bytes))
            state.SkipWithError("write failed");
        benchmark::DoNotOptimize(readWholeFile(kName));
    }
}
BENCHMARK(RawSafeWriteRead);

// The same bytes written in place with no fsync, and read back.
void RawPlainWriteRead(benchmark::State& state) {
    InScratchDir scratch;
    const std::string bytes = cp932::encode(formatRecord(resultsSheet()));
    for (auto _ : state) {
        {
            std::ofstream out(kName, std::ios::binary | std::ios::trunc);
            out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        }
        std::ifstream in(kName, std::ios::binary);
        std::string back{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        benchmark::DoNotOptimize(back);
    }
}
BENCHMARK(RawPlainWriteRead);

// Only the work record_file adds: format, encode, decode, parse.
void FormatAndParseOnly(benchmark::State& state) {
    const Record record = resultsSheet();
    for (auto _ : state) {
        const std::string bytes = cp932::encode(formatRecord(record));
        RecordReader reader(cp932::decode(bytes));
        benchmark::DoNotOptimize(readSheet(reader));
    }
}
BENCHMARK(FormatAndParseOnly);

}  // namespace

BENCHMARK_MAIN();
