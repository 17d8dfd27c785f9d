/*
 * Builds byte strings in memory for tests of a file reader, from one good file's text and from a
 * seeded generator. The helpers each rewrite a whole copy of that text, and the two public
 * functions pair the results with a label. The order of the lists matters: callers index the
 * line-end list, and the random cases share one generator.
 */
#include "tests/support/bad_files.h"

#include <random>

namespace {

// The search resumes behind the inserted text, so a replacement that itself contains `from`, such
// as a quote turned into a quote and more bytes, is not matched again. `from` must not be empty,
// or the loop would never end.
std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// The CR LF is kept, or added when there is none, so that repeated copies stay separate records.
std::string firstRecord(const std::string& golden) {
    const auto end = golden.find("\r\n");
    return end == std::string::npos ? golden + "\r\n" : golden.substr(0, end + 2);
}

// Every quoted item in turn made a bare number.
std::string quotedItemsAsNumber(const std::string& golden, const std::string& number) {
    std::string out;
    bool quoted = false;
    for (char c : golden) {
        // The opening quote writes the number and the text up to the closing one is dropped: with
        // 65536, "a,b",5 becomes 65536,5.
        if (c == '"') {
            if (!quoted)
                out += number;
            quoted = !quoted;
        } else if (!quoted) {
            out += c;
        }
    }
    return out;
}

std::string digitRunsAs(const std::string& golden, const std::string& number) {
    std::string out;
    for (std::size_t i = 0; i < golden.size(); ++i) {
        // The inner loop stops on the run's last digit and the outer ++i steps past it. Signs stay
        // and quoted digits change too: with 65536, 12,-7 becomes 65536,-65536.
        if (golden[i] >= '0' && golden[i] <= '9') {
            while (i + 1 < golden.size() && golden[i + 1] >= '0' && golden[i + 1] <= '9')
                ++i;
            out += number;
        } else {
            out += golden[i];
        }
    }
    return out;
}

}  // namespace

std::vector<BadFile> otherLineEnds(const std::string& golden) {
    // The table test pairs a file with its expected items by position in this list, so the order
    // must not depend on the input.
    return {{"LF-only line ends", replaceAll(golden, "\r\n", "\n")},
            {"CR-only line ends", replaceAll(golden, "\r\n", "\r")}};
}

std::vector<BadFile> malformedVersions(const std::string& golden) {
    std::vector<BadFile> all;
    // Starts with the empty file and stops one byte short of the whole. The flag makes the table
    // compare what loaded with the golden items.
    for (std::size_t cut = 0; cut < golden.size(); ++cut)
        all.push_back({"cut at byte " + std::to_string(cut), golden.substr(0, cut), true});

    // A fixed seed repeats the same garbage on each run; an extra draw here changes all the
    // garbage after it.
    std::mt19937 random(12);
    std::uniform_int_distribution<int> byte(0, 255), length(1, 3000);
    for (int i = 0; i < 60; ++i) {
        std::string bytes(static_cast<std::size_t>(length(random)), '\0');
        for (char& c : bytes)
            c = static_cast<char>(byte(random));
        all.push_back({"garbage " + std::to_string(i), bytes});
    }
    // Garbage made of the bytes that matter to the reader.
    const std::string special = "\",\r\n 0123456789-\x81\x82\x9f\xe0\xfc\xff";
    std::uniform_int_distribution<std::size_t> pick(0, special.size() - 1);
    for (int i = 0; i < 60; ++i) {
        std::string bytes(static_cast<std::size_t>(length(random)), '\0');
        for (char& c : bytes)
            c = special[pick(random)];
        all.push_back({"reader garbage " + std::to_string(i), bytes});
    }

    // Lead bytes without trail bytes, trail bytes alone, bytes no code page 932 character has.
    for (const std::string& bad :
         {std::string("\x81"), std::string("\x81\x20"), std::string("\xa0"),
          std::string("\xfd\xfe\xff"), std::string("\x82\x7f"), std::string("\xef\xbf\xbd")}) {
        // The bytes follow closing quotes as well as opening ones, so they land both inside and
        // outside items.
        all.push_back(
            {"invalid code page bytes in the text", replaceAll(golden, "\"", "\"" + bad)});
        all.push_back({"invalid code page bytes at the end", golden + bad});
    }
    // The length is given because the NUL would otherwise end the literal.
    all.push_back({"NUL bytes in the items", replaceAll(golden, "\"", std::string("\"\0", 2))});
    all.push_back({"NUL bytes only", std::string(4096, '\0')});
    all.push_back({"a NUL after every byte", [&] {
                       std::string s;
                       for (char c : golden) {
                           s += c;
                           s += '\0';
                       }
                       return s;
                   }()});

    // A lone quote at offset 0 is ruled out first, since lastQuote - 1 would wrap round and find
    // that same quote again.
    const auto lastQuote = golden.rfind('"');
    const auto openQuote = lastQuote == std::string::npos || lastQuote == 0
                               ? std::string::npos
                               : golden.rfind('"', lastQuote - 1);
    if (openQuote != std::string::npos) {
        // The table test looks for this label and for an item of exactly this length, so change
        // them together.
        all.push_back({"a 10 MB last item", golden.substr(0, openQuote + 1) +
                                                std::string(10'000'000, 'x') +
                                                golden.substr(lastQuote)});
    } else if (const auto comma = golden.rfind(','); comma != std::string::npos) {
        // A file of numbers only: its last number 10 MB of digits long.
        const auto end = golden.find_first_of("\r\n", comma);
        all.push_back(
            {"a 10 MB last number", golden.substr(0, comma + 1) + std::string(10'000'000, '7') +
                                        (end == std::string::npos ? "" : golden.substr(end))});
    }
    std::string many;
    const std::string record = firstRecord(golden);
    many.reserve(record.size() * 100'000);
    for (int i = 0; i < 100'000; ++i)
        many += record;
    all.push_back({"100,000 records", many});
    all.push_back({"100,000 empty items", std::string(100'000, ',')});

    // Values just outside the 16-bit and 32-bit ranges, one too long for 64 bits, and odd
    // spellings of numbers.
    for (const std::string number : {"99999999999999999999", "-2147483649", "2147483648", "65536",
                                     "-32769", "-0", "+1", "1e5", "0x10"}) {
        all.push_back({"items as " + number, quotedItemsAsNumber(golden, number)});
        all.push_back({"digits as " + number, digitRunsAs(golden, number)});
    }
    return all;
}
