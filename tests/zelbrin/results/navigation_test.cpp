/*
 * Follows the launcher and the two results windows as they open, hide and close together. Each
 * test clicks buttons and menu entries, then compares the visible windows with a Shown value and
 * consults the records in person, which list windows opened and closed, message boxes and program
 * ends. Opening Form1 also opens Form2 hidden, and closing either closes both.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "tests/zelbrin/results/results_fixture.h"

namespace {

using zelbrin::Form1;

struct Shown {
    bool launcher, first, second;  // open and visible
    bool operator==(const Shown&) const = default;
};

// Lets the test library print the three states by name when a comparison of Shown values fails.
std::ostream& operator<<(std::ostream& out, const Shown& s) {
    return out << "{launcher " << s.launcher << ", Form1 " << s.first << ", Form2 " << s.second
               << "}";
}

// Both conditions are needed: Form2 is open but not visible right after Form1 opens.
bool showing(const forms::Window& w) {
    return w.isOpen() && w.visible();
}

class Navigation : public ResultsTest {
  protected:
    // Dereferences the launcher, so start() or openResults() has to come first.
    Shown shown() { return {showing(*launcher), showing(first()), showing(second())}; }
    bool opened(const forms::Window& w) const {
        return std::find(person.opened.begin(), person.opened.end(), &w) != person.opened.end();
    }
};

TEST_F(Navigation, TheProgramStartsWithTheLauncherAlone) {
    start();
    EXPECT_EQ(shown(), (Shown{true, false, false}));
    EXPECT_FALSE(first().isOpen());
    EXPECT_FALSE(second().isOpen());
    EXPECT_EQ(person.opened, std::vector<forms::Window*>{launcher.get()});
}

TEST_F(Navigation, OpeningTheFirstResultsWindowOpensTheSecondHidden) {
    Form1& f = openResults();
    EXPECT_EQ(shown(), (Shown{true, true, false}));
    EXPECT_TRUE(second().isOpen());
    EXPECT_TRUE(f.maximised());
    EXPECT_TRUE(second().maximised());

    f.mnunext.click();
    EXPECT_EQ(shown(), (Shown{true, true, true}));
    // Going to the previous screen does not hide Form2; all three windows stay visible.
    second().mnubefore.click();
    EXPECT_EQ(shown(), (Shown{true, true, true}));
}

TEST_F(Navigation, ClosingEitherResultsWindowClosesTheOther) {
    struct Case {
        const char* how;
        std::function<void()> act;
        Shown after;
    };
    const Case cases[] = {
        {"Form1 close box", [this] { first().close(); }, {true, false, false}},
        {"Form2 close box", [this] { second().close(); }, {true, false, false}},
        {"Form1 戻る", [this] { first().mnuback.click(); }, {true, false, false}},
        {"Form2 戻る", [this] { second().mnuback.click(); }, {true, false, false}},
        {"launcher close box", [this] { launcher->close(); }, {false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        openResults().mnunext.click();
        // The closed list grows across the cases, so only the difference belongs to this one: two
        // results windows, or three when the launcher closes as well.
        const std::size_t closedBefore = person.closed.size();
        c.act();
        EXPECT_EQ(shown(), c.after);
        EXPECT_FALSE(first().isOpen());
        EXPECT_FALSE(second().isOpen());
        EXPECT_EQ(person.closed.size() - closedBefore, c.after.launcher ? 2u : 3u);
        // Closing by box or menu is not the End button, so no program end is recorded, even when
        // the launcher goes.
        EXPECT_EQ(person.ends, 0);
        // Brings the launcher back after a case that closed it, so that the loop does not depend
        // on the order of the cases.
        if (!launcher->isOpen())
            launcher->show();
    }
}

TEST_F(Navigation, EndClosesEveryWindowAndEndsTheProgram) {
    openResults().mnunext.click();
    launcher->Command3.click();
    EXPECT_FALSE(launcher->isOpen());
    EXPECT_FALSE(first().isOpen());
    EXPECT_FALSE(second().isOpen());
    EXPECT_EQ(person.ends, 1);
    EXPECT_TRUE(person.boxes.empty());
    EXPECT_TRUE(listing().empty()) << "nothing is written";
}

TEST_F(Navigation, BackBringsTheLauncherToTheFrontAndTheNextOpeningStartsEmpty) {
    writeBytes("ropt.txt", "8421376,16777215\r\n");
    // The reference is used again after the window has closed and reopened, so closing must reset
    // the same Form1 object rather than replace it.
    Form1& f = openResults();
    f.hiduke.setText("11月24日");
    second().winner(7).setText("選手A");
    f.champ(0).setValue(1);
    f.mnuoff.click();
    f.mnufwhite.click();
    second().mnuback.click();
    EXPECT_EQ(shown(), (Shown{true, false, false}));

    launcher->Command2.click();
    EXPECT_EQ(shown(), (Shown{true, true, false}));
    EXPECT_EQ(f.hiduke.text(), "");
    EXPECT_EQ(second().winner(7).text(), "");
    EXPECT_EQ(f.champ(0).value(), 0);
    // Row 0 had its champion mark set, so its winner box must be back at the plain window
    // background too.
    EXPECT_EQ(f.winner(0).backColour(), kSystemWindowBackground);
    EXPECT_EQ(f.cent, -1);
    EXPECT_TRUE(f.mnuon.checked());
    EXPECT_FALSE(f.mnuoff.checked());
    EXPECT_EQ(f.backColour(), 0x00808000u);
    EXPECT_EQ(f.Label1(18).foreColour(), kWhite);
}

TEST_F(Navigation, TheCardButtonShowsTheCardWindowAndTheLauncherClosesIt) {
    // A bare window plays the card window. Until it is handed over, the card button must do
    // nothing.
    forms::Window card(person, forms::placedRow(forms::Kind::Window, "Form3"));
    start();
    launcher->Command1.click();
    EXPECT_FALSE(card.isOpen()) << "no card window handed over yet";

    launcher->setCardWindow(card);
    launcher->Command1.click();
    EXPECT_TRUE(showing(card));
    EXPECT_TRUE(showing(*launcher));
    launcher->close();
    EXPECT_FALSE(card.isOpen());

    // The launcher keeps the card window across its own closing, so it need not be handed over
    // again. The count of one below comes from Command3 alone.
    launcher->show();
    launcher->Command1.click();
    launcher->Command3.click();
    EXPECT_FALSE(card.isOpen());
    EXPECT_EQ(person.ends, 1);
}

}  // namespace
