// save_loop KIND [VERSION]: saves one file kind through the real windows and safe writes.
// With VERSION (0 or 1) it saves that version once and exits; without, it saves version 1,
// writes "r" to standard output, then saves versions 0, 1, 0, ... until it is killed.
// KIND: bracket (a board's 記録), entrants (登録 and 削除 on the entry window: vornak.txt
// and topt.txt), results (a 91-item record as the results file holds).
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

#include "common/forms/controls.h"
#include "common/record_file.h"
#include "tests/support/answering_desktop.h"
#include "tests/vornak/opened_board.h"
#include "vornak/entry/form1.h"

namespace {

constexpr int kEntrants = 20;

// Long enough that a write takes more than one system call's worth of a moment.
std::string longName(int i) {
    return "\xe9\x81\xb8\xe6\x89\x8b " + std::to_string(i) + " " + std::string(60, 'a' + i % 26);
}

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "save_loop: %s\n", what.c_str());
    std::exit(2);
}

// Returns the saver of one version.
using Saver = std::function<void(int version)>;

Saver bracketSaver(AnsweringDesktop& person) {
    std::vector<std::string> names;
    for (int i = 0; i < 32; ++i)
        names.push_back(longName(i));
    static OpenedBoard opened(person, names, "Kill Cup");
    static vornak::Form2& board = opened.board;
    return [&person](int version) {
        if (version == 1)
            board.AdvanceSlot(0);
        else
            board.WithdrawSlot(0);
        board.Label1(1).setCaption(version == 1 ? longName(99) : longName(1));
        const int beeps = person.beeps;
        board.mnusave.click();
        if (person.beeps != beeps + 1)
            fail("the bracket save failed: " + person.lastBox);
    };
}

Saver entrantSaver(AnsweringDesktop& person) {
    static vornak::Form1 form(person);
    form.show();
    form.Text2.setText("Kill Cup");
    auto registerName = [&person](const std::string& name) {
        const int boxes = person.boxes;
        form.Text1.setText(name);
        form.Command1.click();
        if (person.boxes != boxes)
            fail("Register failed: " + person.lastBox);
    };
    for (int i = form.List1.count(); i < kEntrants; ++i)
        registerName(longName(i));
    return [registerName, &person](int version) {
        if (version == 1) {
            registerName(longName(kEntrants));
            return;
        }
        if (form.List1.count() <= kEntrants)
            return;
        const int boxes = person.boxes;
        (void)form.List1.setListIndex(form.List1.count() - 1);
        form.Command3.click();
        if (person.boxes != boxes)
            fail("Delete failed: " + person.lastBox);
    };
}

Saver resultsSaver() {
    return [](int version) {
        Record record;
        for (int i = 0; i < 5; ++i)
            record.emplace_back(version == 1 && i == 2 ? longName(50) : longName(i));
        for (int bout = 0; bout < 12; ++bout) {
            for (int i = 0; i < 4; ++i)
                record.emplace_back(longName(bout * 4 + i));
            record.emplace_back(std::int16_t(version));
            record.emplace_back(std::int16_t(1 - version));
            record.emplace_back(std::string("comment ") + std::to_string(bout));
        }
        record.emplace_back(std::int32_t{16777215});
        record.emplace_back(std::int32_t{version == 1 ? 255 : 0});
        if (!writeRecordFile("#11\xe6\x9c\x88"
                             "24\xe6\x97\xa5"
                             "ABC.txt",
                             {record}))
            fail("the results save failed");
    };
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2)
        fail("usage: save_loop bracket|entrants|results [0|1]");
    static AnsweringDesktop person;
    const std::string kind = argv[1];
    Saver save;
    if (kind == "bracket")
        save = bracketSaver(person);
    else if (kind == "entrants")
        save = entrantSaver(person);
    else if (kind == "results")
        save = resultsSaver();
    else
        fail("unknown kind " + kind);

    if (argc > 2) {
        save(std::atoi(argv[2]));
        return 0;
    }
    save(1);
    if (::write(STDOUT_FILENO, "r", 1) != 1)
        fail("nobody is listening");
    for (int version = 0;; version = 1 - version)
        save(version);
}
