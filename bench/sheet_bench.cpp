// The pages of a full 12-bout sheet, against appending the same bytes into one string and
// converting them once; reading and writing the 35-, 66- and 91-item records; the saves of a
// bracket, a card and a results file, against write + fsync + rename + directory fsync of the
// same bytes.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "bench/scratch_dir.h"
#include "common/codepage.h"
#include "common/record_file.h"
#include "common/safe_file.h"
#include "tests/support/answering_desktop.h"
#include "tests/zelbrin/type_sheet.h"
#include "vornak/board/bracket_file_format.h"
#include "vornak/board/form2.h"
#include "zelbrin/card/card_file_format.h"
#include "zelbrin/card/card_page.h"
#include "zelbrin/card/form3.h"
#include "zelbrin/results/form1.h"
#include "zelbrin/results/form4.h"
#include "zelbrin/results/results_file_format.h"
#include "zelbrin/results/results_page.h"
#include "zelbrin/results/results_sheet.h"

namespace {

// Takes a zero-based index and prints it one-based: numbered("第", 0) gives "第1".
std::string numbered(const char* text, int n) {
    return text + std::to_string(n + 1);
}

// Fills every row, so that no bout is left at its defaults. The sheet is the common source for the
// page, the record and the typed-in form, which lets each measured path and its floor work on the
// same text.
zelbrin::ResultsSheet fullResults() {
    zelbrin::ResultsSheet sheet{"11月24日",   "ABCプロレス", "冬の陣 2024",
                                "台東区民館", "1,250",       {}};
    // The two flags follow different strides so that all mixes occur: with twelve bouts the first
    // is set for i = 0, 3, 6, 9 and the second for 0, 5, 10, which leaves row 0 with both and row
    // 1 with neither.
    for (int i = 0; i < zelbrin::kResultsBouts; ++i)
        sheet.rows[static_cast<std::size_t>(i)] = {numbered("第", i) + "試合 60分1本勝負",
                                                   numbered("山田太郎", i),
                                                   "12分32秒 体固め",
                                                   numbered("鈴木三郎", i),
                                                   "熱戦。場外乱闘あり",
                                                   i % 3 == 0,
                                                   i % 5 == 0};
    return sheet;
}

// The card's counterpart of fullResults, with the same date and heading but neither a finish nor a
// comment per bout. The flags use the same strides of 3 and 5.
zelbrin::CardSheet fullCard() {
    zelbrin::CardSheet sheet{"11月24日", "ABCプロレス", "冬の陣 2024", "台東区民館", {}};
    for (int i = 0; i < zelbrin::kCardBouts; ++i)
        sheet.rows[static_cast<std::size_t>(i)] = {numbered("第", i) + "試合 60分1本勝負",
                                                   numbered("山田太郎", i), numbered("鈴木三郎", i),
                                                   i % 3 == 0, i % 5 == 0};
    return sheet;
}

// The page benchmarks and their floors both take their frame from here; a change alters both sides
// alike, and the floor keeps handling the same bytes.
zelbrin::PageFrame look() {
    zelbrin::PageFrame frame;
    frame.back = 0x00808000;
    frame.textColour = "ffffff";
    frame.picture = "back.jpg";
    return frame;
}

// The floor of a page: its bytes appended line by line into one string, converted once.
void appendAndConvert(benchmark::State& state, const std::string& page) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < page.size();) {
        // Each piece keeps its newline. For "ab\ncd" the first pass finds 2 and ends at 3; the
        // second finds nothing, so min picks size - 1 = 4 and the end becomes 5, taking the
        // unterminated "cd". An empty page never enters the loop, so size - 1 cannot wrap round.
        const std::size_t end = std::min(page.find('\n', at), page.size() - 1) + 1;
        lines.push_back(page.substr(at, end - at));
        at = end;
    }
    // The split above is untimed. The string starts empty in every iteration and nothing is
    // reserved, so its regrowth counts as part of the floor.
    for (auto _ : state) {
        std::string joined;
        for (const std::string& line : lines)
            joined += line;
        benchmark::DoNotOptimize(cp932::encode(joined));
    }
    state.counters["bytes"] = static_cast<double>(page.size());
}

void ResultsPage(benchmark::State& state) {
    // Built once outside the loop; look() is called inside it, so making the frame is timed along
    // with the page and the conversion.
    const zelbrin::ResultsSheet sheet = fullResults();
    for (auto _ : state)
        benchmark::DoNotOptimize(cp932::encode(zelbrin::resultsPage(sheet, look(), true)));
}
BENCHMARK(ResultsPage)->Unit(benchmark::kMicrosecond);

void ResultsPageFloor(benchmark::State& state) {
    // The page is composed once, before the timing starts; only joining and converting its lines
    // is measured.
    appendAndConvert(state, zelbrin::resultsPage(fullResults(), look(), true));
}
BENCHMARK(ResultsPageFloor)->Unit(benchmark::kMicrosecond);

void CardPage(benchmark::State& state) {
    const zelbrin::CardSheet sheet = fullCard();
    for (auto _ : state)
        benchmark::DoNotOptimize(cp932::encode(zelbrin::cardPage(sheet, look())));
}
BENCHMARK(CardPage)->Unit(benchmark::kMicrosecond);

void CardPageFloor(benchmark::State& state) {
    appendAndConvert(state, zelbrin::cardPage(fullCard(), look()));
}
BENCHMARK(CardPageFloor)->Unit(benchmark::kMicrosecond);

// Every third mark is set, beginning with the first, and the captions run 選手1, 選手2 and so on. The
// title must be set here, because SaveBracket dereferences it.
vornak::BracketContents fullBracket() {
    vornak::BracketContents contents;
    for (std::size_t k = 0; k < contents.marks.size(); ++k)
        contents.marks[k] = k % 3 == 0;
    for (std::size_t i = 0; i < contents.captions.size(); ++i)
        contents.captions[i] = numbered("選手", static_cast<int>(i));
    contents.title = "春季大会";
    return contents;
}

// SaveCard and SaveResults let the form choose the file name and afterwards read the file back by
// these constants. They therefore have to agree with the date and heading in fullCard and
// fullResults; on a mismatch the bytes counter shows 0.
constexpr char kBracketName[] = "%春季大会.txt";
constexpr char kCardName[] = "$11月24日ABCプロレス.txt";
constexpr char kResultsName[] = "#11月24日ABCプロレス.txt";

// Times the write and the read together as one round trip. The caller's read returns the size of
// one field, which gives DoNotOptimize a value that depends on the parsed record. From the second
// iteration on, a file of that name already exists.
template <class Read>
void writeAndRead(benchmark::State& state, const char* name, const Record& record, Read read) {
    InScratchDir scratch;
    for (auto _ : state) {
        if (!writeRecordFile(name, {record}))
            state.SkipWithError("write failed");
        auto reader = RecordReader::open(name);
        benchmark::DoNotOptimize(read(*reader));
    }
    state.counters["items"] = static_cast<double>(record.size());
}

void BracketRecord(benchmark::State& state) {
    writeAndRead(state, kBracketName, vornak::bracketRecord(fullBracket()),
                 [](RecordReader& r) { return vornak::readBracket(r).captions[0].size(); });
}
BENCHMARK(BracketRecord)->Unit(benchmark::kMicrosecond);

void CardRecord(benchmark::State& state) {
    writeAndRead(state, kCardName, zelbrin::cardRecord(fullCard(), 0x00808000, kWhite),
                 [](RecordReader& r) { return zelbrin::readCard(r).date.size(); });
}
BENCHMARK(CardRecord)->Unit(benchmark::kMicrosecond);

void ResultsRecord(benchmark::State& state) {
    writeAndRead(state, kResultsName, zelbrin::resultsRecord(fullResults(), 0x00808000, kWhite),
                 [](RecordReader& r) { return zelbrin::readResults(r).date.size(); });
}
BENCHMARK(ResultsRecord)->Unit(benchmark::kMicrosecond);

// The floor of a save: the same bytes to a temporary file, fsync, rename, directory fsync.
void durableReplace(const std::string& name, const std::string& bytes) {
    // A relative name puts the temporary file in the same folder as its target, so the rename
    // stays within one file system and replaces the old file in one step.
    const std::string temp = ".floor.tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    // The order matters: the bytes are synced before the rename, so the name never points at data
    // not yet on disk. A short write counts as a failure, as does an error from any other step.
    if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) ||
        ::fsync(fd) != 0 || ::close(fd) != 0 || ::rename(temp.c_str(), name.c_str()) != 0)
        throw std::runtime_error("floor write failed");
    // Syncing the file does not cover its directory entry; the rename itself becomes durable only
    // through the folder.
    const int dir = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ::fsync(dir);
    ::close(dir);
}

// Formatting and encoding happen once, ahead of the loop, which leaves only the disk work in the
// floor.
void SaveFloor(benchmark::State& state, const char* name, const Record& record) {
    InScratchDir scratch;
    const std::string bytes = cp932::encode(formatRecord(record));
    for (auto _ : state)
        durableReplace(name, bytes);
}

// 記録 on the board: the question answered OK, the file written, the beep.
void SaveBracket(benchmark::State& state) {
    // Declared first and so destroyed last: the forms and the desktop are gone before the folder
    // is deleted. The other two save benchmarks keep this order too.
    InScratchDir scratch;
    AnsweringDesktop desktop;
    forms::ListBox drawn{nullptr, forms::placedRow(forms::Kind::ListBox, "List3")};
    forms::TextBox competition{nullptr, forms::placedRow(forms::Kind::TextBox, "Text2")};
    const vornak::BracketContents contents = fullBracket();
    for (const std::string& caption : contents.captions)
        drawn.addItem(caption);
    competition.setText(*contents.title);
    vornak::Form2 board(desktop, drawn, competition);
    board.show();
    // Advances slots 0, 3, 6 up to 30, eleven in all, echoing the every-third marks of
    // fullBracket.
    for (int slot = 0; slot < 32; slot += 3)
        board.AdvanceSlot(slot);
    for (auto _ : state)
        board.SaveBracket();
}
BENCHMARK(SaveBracket)->Unit(benchmark::kMicrosecond);

void SaveBracketFloor(benchmark::State& state) {
    SaveFloor(state, kBracketName, vornak::bracketRecord(fullBracket()));
}
BENCHMARK(SaveBracketFloor)->Unit(benchmark::kMicrosecond);

void SaveCard(benchmark::State& state) {
    InScratchDir scratch;
    AnsweringDesktop desktop;
    zelbrin::Form4 launcher(desktop);
    zelbrin::Form3 card(desktop, launcher);
    card.show();
    // The sheet is entered once, untimed; each iteration then saves the same unchanged card again.
    typeCard(card, fullCard());
    for (auto _ : state)
        card.SaveCard();
    // Read after the loop, so that fetching the size costs the measurement nothing.
    state.counters["bytes"] = static_cast<double>(readWholeFile(kCardName).value_or("").size());
}
BENCHMARK(SaveCard)->Unit(benchmark::kMicrosecond);

void SaveCardFloor(benchmark::State& state) {
    SaveFloor(state, kCardName, zelbrin::cardRecord(fullCard(), 0x00808000, kWhite));
}
BENCHMARK(SaveCardFloor)->Unit(benchmark::kMicrosecond);

void SaveResults(benchmark::State& state) {
    InScratchDir scratch;
    AnsweringDesktop desktop;
    zelbrin::Form4 launcher(desktop);
    // A reference into the launcher, which owns this window and has to outlive its use.
    zelbrin::Form1& first = launcher.results1;
    first.show();
    typeResults(first, fullResults());
    for (auto _ : state)
        first.SaveResults();
    state.counters["bytes"] = static_cast<double>(readWholeFile(kResultsName).value_or("").size());
}
BENCHMARK(SaveResults)->Unit(benchmark::kMicrosecond);

void SaveResultsFloor(benchmark::State& state) {
    SaveFloor(state, kResultsName, zelbrin::resultsRecord(fullResults(), 0x00808000, kWhite));
}
BENCHMARK(SaveResultsFloor)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
