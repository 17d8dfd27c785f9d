// recovery_loop drive KIND SEED [before|after N]: runs one window kind of the real windows
// through a seeded script of changes, with the recovery store beside it on a clock the script
// moves on, until it is killed. Each write and removal of the store is reported on standard
// output, one line each: "W kind hash" as a write starts, "D kind hash" once it is done,
// "R kind" and "X kind" around a removal. With "before N" or "after N" it kills itself at the
// store's N-th rename, before it or right after it.
// recovery_loop recover KIND: starts the program of that kind as its main does, answers OK to
// every question, and prints "S kind hash" (or "S kind none") for each of the program's window
// kinds: the state its window shows after the start.
// KIND: board, entry (a draw first), results, card.
#include <dlfcn.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "common/codepage.h"
#include "common/forms/controls.h"
#include "common/recovery/store.h"
#include "common/safe_file.h"
#include "vornak/entry/form1.h"
#include "vornak/recovery/board_state.h"
#include "vornak/recovery/entry_state.h"
#include "vornak/recovery/recovery.h"
#include "zelbrin/card/form3.h"
#include "zelbrin/recovery/card_state.h"
#include "zelbrin/recovery/recovery.h"
#include "zelbrin/recovery/results_state.h"
#include "zelbrin/results/form4.h"
#include "zelbrin/results/results_sheet.h"

namespace {

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "recovery_loop: %s\n", what.c_str());
    std::exit(2);
}

// One line in one write, so that a kill never leaves half of it behind another.
void say(const std::string& line) {
    // write() goes round stdio's buffer, whose contents a SIGKILL would throw away, so a line is
    // out as soon as say() returns. A short write is treated as a failure, not continued.
    const std::string text = line + "\n";
    if (::write(STDOUT_FILENO, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
        fail("nobody is listening");
}

struct KillPoint {
    bool before = false;
    int at = 0;  // the store's rename at which to die; 0 for none
};
KillPoint killPoint;
std::string storeFolder;
int storeRenames = 0;

}  // namespace

// The store's temporary file goes over its target through this.
extern "C" int rename(const char* from, const char* to) noexcept {
    using Rename = int (*)(const char*, const char*);
    // A definition in the program itself is found ahead of the C library's, so calls to rename()
    // land here; RTLD_NEXT then looks up the library's own, once.
    static const Rename real = reinterpret_cast<Rename>(::dlsym(RTLD_NEXT, "rename"));
    // Only targets inside the store's folder count; a relative target such as vornak.txt passes
    // straight through. The slash at the end of storeFolder keeps a neighbouring folder whose name
    // merely starts the same from matching.
    const bool store = killPoint.at > 0 && !storeFolder.empty() &&
                       std::strncmp(to, storeFolder.c_str(), storeFolder.size()) == 0;
    // The counter moves only for the store's renames, and in both modes. With "before 2" the first
    // rename goes through, the second raises the counter to 2 and the process dies with the old
    // file still in place.
    if (store && ++storeRenames == killPoint.at && killPoint.before)
        ::raise(SIGKILL);
    const int result = real(from, to);
    // With "after 2" the second rename has been carried out but its caller never hears of it, so
    // the write's W line is out and its D line is not.
    if (store && storeRenames == killPoint.at)
        ::raise(SIGKILL);
    return result;
}

namespace {

// The person: OK to every box, a title when asked; the program's clock moves only when the
// script says so.
class LoopDesktop : public forms::Desktop {
  public:
    explicit LoopDesktop(std::string program) : forms::Desktop(std::move(program)) {}
    void beep() override {}
    std::string inputBox(const std::string&, const std::string&, const std::string&) override {
        return title;
    }
    void setFocus(forms::Control&) override {}
    void end() override {}
    void callLater(int milliseconds, std::function<void()> work) override {
        later_.push_back({clock_ + milliseconds, std::move(work)});
    }
    // The clock jumps to its new time before any work runs. From 100, advance(400) makes it 500:
    // work due at 300 and at 450 both run, in the order they were queued, and a 200 ms delay one
    // of them asks for counts from 500 and falls due at 700.
    void advance(int milliseconds) {
        clock_ += milliseconds;
        for (std::size_t i = 0; i < later_.size();) {
            if (later_[i].due > clock_) {
                ++i;
                continue;
            }
            // The work may call callLater(), which can move the vector's storage, so the function
            // is taken out and its entry erased before the call.
            std::function<void()> work = std::move(later_[i].work);
            later_.erase(later_.begin() + static_cast<long>(i));
            work();
            // The list may have changed during the call, so the scan starts again. Work that keeps
            // queuing itself with no delay would keep this loop from ending.
            i = 0;
        }
    }

    std::string title;
    std::vector<std::string> boxes;

  protected:
    forms::Answer showMessage(const std::string& text, forms::Buttons,
                              const std::string&) override {
        boxes.push_back(text);
        if (text == "自動保存できませんでした。")
            say("F");
        return forms::Answer::Ok;
    }

  private:
    struct Later {
        long due;
        std::function<void()> work;
    };
    long clock_ = 0;
    std::vector<Later> later_;
};

std::string kindOf(const std::string& path) {
    for (const char* kind : {"board", "entry", "results", "card"})
        if (path.find(std::string("-") + kind + "-") != std::string::npos)
            return kind;
    return "unknown";
}

// The hash is taken over the formatted record, the same kind of text report() hashes, so a
// recovered state can be compared with a D line as plain strings.
std::string hashOf(const Record& record) {
    return recovery::hashOf(formatRecord(record));
}

void report(recovery::Store& store) {
    store.watch = [](recovery::Store::Event event, const std::string& path,
                     const std::string& record) {
        const std::string kind = kindOf(path);
        switch (event) {
            case recovery::Store::Event::Writing:
                return say("W " + kind + " " + recovery::hashOf(record));
            case recovery::Store::Event::Written:
                return say("D " + kind + " " + recovery::hashOf(record));
            case recovery::Store::Event::Removing:
                return say("R " + kind);
            case recovery::Store::Event::Removed:
                return say("X " + kind);
        }
    };
}

void writeEntrants(int count) {
    std::string text;
    for (int i = 1; i <= count; ++i)
        text += "\"選手" + std::to_string(i) + "\"\r\n";
    if (!replaceFile("vornak.txt", cp932::encode(text)))
        fail("no vornak.txt");
}

std::string someName(std::mt19937& random) {
    static const char* const parts[] = {"山田", "鈴木", "ABC", "選手", "冬の陣", " ", "1", "ー"};
    std::string name;
    // Length 0 gives an empty name, and a name can be spaces alone; two callers append an "x",
    // which rules out an empty text. Parts 0, 5 and 6 make "山田 1".
    const int length = std::uniform_int_distribution<int>(0, 4)(random);
    for (int i = 0; i < length; ++i)
        name += parts[std::uniform_int_distribution<int>(0, 7)(random)];
    return name;
}

// Runs the steps in random order with random pauses, forever.
[[noreturn]] void loop(LoopDesktop& desktop, std::mt19937& random,
                       const std::vector<std::function<void()>>& steps) {
    // steps must not be empty, or size() - 1 wraps. A step listed twice is drawn twice as often:
    // in driveBoard() the left click takes 2 of 6 places.
    std::uniform_int_distribution<std::size_t> step(0, steps.size() - 1);
    std::uniform_int_distribution<int> pause(0, 400);
    for (;;) {
        steps[step(random)]();
        // The pause passes on the desktop's clock only, with no real waiting. Work queued with
        // callLater() runs here, between two steps and never inside one.
        desktop.advance(pause(random));
    }
}

// Members are built in the order they stand, and the later ones take references to earlier ones:
// form needs desktop, recovery needs store and form. The constructor body comes last, so report()
// meets a finished store.
struct Vornak {
    explicit Vornak(LoopDesktop& desktop) : desktop(desktop) { report(store); }
    LoopDesktop& desktop;
    vornak::Form1 form{desktop};
    recovery::Store store{desktop, "vornak"};
    vornak::Recovery recovery{store, form};
};

struct Zelbrin {
    explicit Zelbrin(LoopDesktop& desktop) : desktop(desktop) {
        launcher.setCardWindow(card);
        report(store);
    }
    LoopDesktop& desktop;
    zelbrin::Form4 launcher{desktop};
    zelbrin::Form3 card{desktop, launcher};
    recovery::Store store{desktop, "zelbrin"};
    zelbrin::Recovery recovery{store, launcher, card};
};

[[noreturn]] void driveBoard(LoopDesktop& desktop, std::mt19937& random) {
    writeEntrants(32);
    static Vornak program(desktop);
    program.form.show();
    program.form.MakeTable();
    vornak::Form2& board = *program.form.board();
    board.Timer1.tick();
    std::uniform_int_distribution<int> slot(0, 32);
    // loop() never returns, so the locals these functions hold by reference stay alive for as long
    // as they are used.
    loop(desktop, random,
         {
             [&] { board.Label1_MouseDown(slot(random), forms::kLeftButton, 0, 0, 0); },
             [&] { board.Label1_MouseDown(slot(random), forms::kLeftButton, 0, 0, 0); },
             [&] { board.Label1_MouseDown(slot(random), forms::kRightButton, 0, 0, 0); },
             [&] {
                 board.StartRename();
                 board.PlaceRenameBox(slot(random));
                 board.Text1.setText(someName(random) + "x");
                 board.ConfirmRename(forms::kEnterKey);
             },
             [&] {
                 desktop.title = someName(random);
                 board.ChangeTitle();
             },
             [&] {
                 forms::MenuItem* looks[] = {&board.mnuwhite, &board.mnucream, &board.mnuorange,
                                             &board.mnurnd, &board.mnuwall};
                 looks[std::uniform_int_distribution<int>(0, 4)(random)]->click();
             },
         });
}

[[noreturn]] void driveEntry(LoopDesktop& desktop, std::mt19937& random) {
    writeEntrants(12);
    static Vornak program(desktop);
    vornak::Form1& entry = program.form;
    entry.show();
    entry.DrawOrder();
    loop(desktop, random,
         {
             [&] { entry.DrawOrder(); },
             [&] { entry.DrawOrder(); },
             [&] { entry.Text2.setText(someName(random)); },
             [&] {
                 entry.Text1.setText(someName(random) + "x");
                 entry.RegisterEntrant();
             },
             [&] {
                 (void)entry.List1.setListIndex(
                     std::uniform_int_distribution<int>(-1, entry.List1.count() - 1)(random));
                 // The index was drawn from -1 to count - 1. An empty list leaves only -1, so the
                 // deletion is also tried with an index no entry has.
                 entry.DeleteEntrant();
             },
         });
}

// Typing into the boxes, marking champions, choosing colours.
std::vector<std::function<void()>> sheetSteps(std::mt19937& random,
                                              std::vector<forms::TextBox*> boxes,
                                              std::vector<forms::CheckBox*> marks,
                                              std::vector<forms::MenuItem*> colours) {
    // The draw is uniform over the list, which must not be empty. Taking random by reference lets
    // the copies of pick below all draw from the one generator.
    const auto pick = [&random](const auto& list) {
        return list[std::uniform_int_distribution<std::size_t>(0, list.size() - 1)(random)];
    };
    // These functions outlive this call, so the lists are captured by copy; random is the caller's
    // own object and stays by reference.
    return {
        [=, &random] { pick(boxes)->setText(someName(random)); },
        [=] {
            forms::TextBox& b = *pick(boxes);
            b.setText(b.text() + "打");
        },
        [=] {
            forms::CheckBox& m = *pick(marks);
            m.setValue(1 - m.value());
        },
        [=] { pick(colours)->click(); },
    };
}

[[noreturn]] void driveResults(LoopDesktop& desktop, std::mt19937& random) {
    static Zelbrin program(desktop);
    program.launcher.show();
    program.launcher.ShowResults();
    zelbrin::Form1& first = program.launcher.results1;
    std::vector<forms::TextBox*> boxes{&first.hiduke, &first.dantai, &first.taikai, &first.kaijo,
                                       &first.kansyu};
    std::vector<forms::CheckBox*> marks;
    for (int i = 0; i < zelbrin::kResultsBouts; ++i) {
        const zelbrin::BoutControls c = zelbrin::boutControls(first, i);
        // c lives for one pass only, but its members are references, so the addresses taken are
        // those of the window's own controls.
        boxes.insert(boxes.end(), {&c.match, &c.winner, &c.result, &c.loser, &c.comment});
        marks.insert(marks.end(), {&c.champ, &c.champ2});
    }
    loop(desktop, random,
         sheetSteps(random, boxes, marks,
                    {&first.mnublack, &first.mnublue, &first.mnupink, &first.mnurnd,
                     &first.mnufwhite, &first.mnufrnd}));
}

[[noreturn]] void driveCard(LoopDesktop& desktop, std::mt19937& random) {
    static Zelbrin program(desktop);
    program.launcher.show();
    program.launcher.ShowCard();
    zelbrin::Form3& card = program.card;
    std::vector<forms::TextBox*> boxes{&card.hiduke, &card.dantai, &card.taikai, &card.kaijo};
    std::vector<forms::CheckBox*> marks;
    for (int i = 0; i < zelbrin::kCardBouts; ++i) {
        boxes.insert(boxes.end(), {&card.match(i), &card.winner(i), &card.loser(i)});
        marks.insert(marks.end(), {&card.champ(i), &card.champ2(i)});
    }
    loop(desktop, random,
         sheetSteps(
             random, boxes, marks,
             {&card.mnublack, &card.mnugreen, &card.mnubgrnd, &card.mnufcwhite, &card.mnufcrnd}));
}

bool asked(const LoopDesktop& desktop, const char* what) {
    for (const std::string& box : desktop.boxes)
        if (box.find(what) != std::string::npos)
            return true;
    return false;
}

void state(const LoopDesktop& desktop, const char* kind, const char* what, const Record& record) {
    // Without a message containing what, the line says none, although a record is passed in either
    // case: a window that was offered nothing has a state of its own too, and its hash would look
    // like a recovered one.
    say(std::string("S ") + kind + " " + (asked(desktop, what) ? hashOf(record) : "none"));
}

int recover(const std::string& kind) {
    if (kind == "board" || kind == "entry") {
        LoopDesktop desktop("Vornak");
        Vornak program(desktop);
        program.form.show();
        // The offers come up as message boxes, which LoopDesktop answers with OK, so the states
        // read below are those after taking them. No advance() follows, so delayed work never runs
        // in this mode.
        program.recovery.offerLeftovers();
        state(desktop, "entry", "抽選順", vornak::entryState(program.form));
        vornak::Form2* board = program.form.board();
        // There may be no board. The empty record then only fills the argument; its hash is
        // printed only if a message spoke of a board.
        state(desktop, "board", "トーナメント表", board ? vornak::boardState(*board) : Record{});
        return 0;
    }
    LoopDesktop desktop("Zelbrin");
    Zelbrin program(desktop);
    program.launcher.show();
    program.recovery.offerLeftovers();
    state(desktop, "results", "試合結果", zelbrin::resultsState(program.launcher.results1));
    state(desktop, "card", "対戦カード", zelbrin::cardState(program.card));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3)
        fail("usage: recovery_loop drive KIND SEED [before|after N] | recover KIND");
    const std::string mode = argv[1], kind = argv[2];
    if (mode == "recover")
        return recover(kind);
    if (mode != "drive" || argc < 4)
        fail("unknown mode " + mode);
    // A lone "before" or "after" without N leaves the kill point at 0, and the run goes on until
    // it is killed from outside.
    if (argc > 5) {
        killPoint.before = std::string(argv[4]) == "before";
        killPoint.at = std::atoi(argv[5]);
    }
    std::mt19937 random(static_cast<std::mt19937::result_type>(std::atol(argv[3])));
    LoopDesktop desktop(kind == "board" || kind == "entry" ? "Vornak" : "Zelbrin");
    storeFolder =
        recovery::stateFolder(kind == "board" || kind == "entry" ? "vornak" : "zelbrin") + "/";
    if (kind == "board")
        driveBoard(desktop, random);
    if (kind == "entry")
        driveEntry(desktop, random);
    if (kind == "results")
        driveResults(desktop, random);
    if (kind == "card")
        driveCard(desktop, random);
    // The drive functions never return, so this is reached only when no kind matched.
    fail("unknown kind " + kind);
}
