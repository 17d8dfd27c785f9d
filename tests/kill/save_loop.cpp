// save_loop KIND [VERSION]: saves one file kind through the real windows and safe writes.
// With VERSION (0 or 1) it saves that version once and exits; without, it saves version 1,
// writes "r" to standard output, then saves versions 0, 1, 0, ... until it is killed.
// KIND: bracket (a board's 記録), entrants (登録 and 削除 on the entry window: vornak.txt
// and topt.txt), results (記録 on the results windows), card (記録 on the card window).
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

#include "common/forms/controls.h"
#include "tests/support/answering_desktop.h"
#include "tests/vornak/opened_board.h"
#include "vornak/entry/form1.h"
#include "zelbrin/card/form3.h"
#include "zelbrin/results/form4.h"
#include "zelbrin/results/results_sheet.h"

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

// The save command of a sheet window: it asks before replacing (the person says OK), then
// beeps once when the file was written.
void saveBy(AnsweringDesktop& person, forms::MenuItem& save, const char* what) {
    const int beeps = person.beeps;
    save.click();
    if (person.beeps != beeps + 1)
        fail(std::string(what) + " failed: " + person.lastBox);
}

const std::string kOrganisation = "ABC";
const std::string kResultsDate =
    "11\xe6\x9c\x88"
    "24\xe6\x97\xa5";
const std::string kCardDate = "2001.11.24";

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

// The results windows of the launcher, a full sheet typed on both.
Saver resultsSaver(AnsweringDesktop& person) {
    static zelbrin::Form4 launcher(person);
    static zelbrin::Form1& first = launcher.results1;
    launcher.show();
    launcher.Command2.click();
    first.hiduke.setText(kResultsDate);
    first.dantai.setText(kOrganisation);
    first.taikai.setText(longName(2));
    int n = 0;
    for (int bout = 0; bout < zelbrin::kResultsBouts; ++bout) {
        const zelbrin::BoutControls c = zelbrin::boutControls(first, bout);
        for (forms::TextBox* box : {&c.match, &c.winner, &c.result, &c.loser, &c.comment})
            box->setText(longName(n++));
    }
    return [&person](int version) {
        first.kaijo.setText(longName(version == 1 ? 50 : 3));
        first.second().champ(11).setValue(version);
        saveBy(person, first.mnusave, "the results save");
    };
}

// The card window, a full card typed.
Saver cardSaver(AnsweringDesktop& person) {
    static forms::Window launcher(person, forms::placedRow(forms::Kind::Window, "Form4"));
    static zelbrin::Form3 card(person, launcher);
    card.show();
    card.hiduke.setText(kCardDate);
    card.dantai.setText(kOrganisation);
    for (int bout = 0; bout < zelbrin::kCardBouts; ++bout) {
        card.match(bout).setText(longName(bout * 3));
        card.winner(bout).setText(longName(bout * 3 + 1));
        card.loser(bout).setText(longName(bout * 3 + 2));
    }
    return [&person](int version) {
        card.kaijo.setText(longName(version == 1 ? 50 : 3));
        card.champ2(11).setValue(version);
        saveBy(person, card.mnusave, "the card save");
    };
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2)
        fail("usage: save_loop bracket|entrants|results|card [0|1]");
    static AnsweringDesktop person;
    const std::string kind = argv[1];
    Saver save;
    if (kind == "bracket")
        save = bracketSaver(person);
    else if (kind == "entrants")
        save = entrantSaver(person);
    else if (kind == "results")
        save = resultsSaver(person);
    else if (kind == "card")
        save = cardSaver(person);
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
