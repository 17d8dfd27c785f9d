// Every file kind of Zelbrin through the bad-input table: a results file and a card file
// picked from their window's list, and ropt.txt as each window reads it.
#include <string>
#include <vector>

#include "tests/support/bad_input_table.h"
#include "tests/zelbrin/card/golden_card.h"
#include "tests/zelbrin/results/golden_results.h"
#include "zelbrin/card/form3.h"
#include "zelbrin/results/form4.h"
#include "zelbrin/shared/champion.h"
#include "zelbrin/shared/colour_options.h"
#include "zelbrin/shared/sheet_files.h"
#include "zelbrin/shared/sheet_rows.h"

using namespace bad_input;
using zelbrin::Form1;
using zelbrin::Form3;

namespace {

// Blue windows with red captions, as the windows open before a file is picked.
const std::string kStoredBefore = "13631488,255\r\n";
const std::string kColourOptions = "8421376,16777215\r\n";

std::string fixtureFile(const char* folder, const std::string& name) {
    std::ifstream in(utf8Path(std::string(folder) + "/" + name), std::ios::binary);
    EXPECT_TRUE(in) << name;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string number(BasicColour c) {
    return std::to_string(c);
}

// The items of a results file, in the file's order.
Texts resultsItems(const zelbrin::ResultsSheet& s, BasicColour back, BasicColour text) {
    Texts items{s.date, s.organisation, s.competition, s.venue, s.audience};
    for (const zelbrin::BoutRow& r : s.rows) {
        items.insert(items.end(), {r.match, r.winner, r.result, r.loser, std::to_string(r.champ),
                                   std::to_string(r.champ2), r.comment});
    }
    items.push_back(number(back));
    items.push_back(number(text));
    return items;
}

Texts cardItems(const zelbrin::CardSheet& s, BasicColour back, BasicColour text) {
    Texts items{s.date, s.organisation, s.competition, s.venue};
    for (const zelbrin::CardRow& r : s.rows) {
        items.insert(items.end(), {r.match, r.sideA, r.sideB, std::to_string(r.champA),
                                   std::to_string(r.champB)});
    }
    items.push_back(number(back));
    items.push_back(number(text));
    return items;
}

void expectHighlightsFollowTheMarks(const forms::CheckBox& mark, const forms::TextBox& side) {
    EXPECT_EQ(side.backColour() == zelbrin::kChampionBack, mark.value() == 1) << side.name();
}

// Both results windows as they stand; they always share their colours.
Texts resultsOnScreen(Form1& f) {
    for (int i = 0; i < zelbrin::kResultsBouts; ++i) {
        const zelbrin::BoutControls c = zelbrin::boutControls(f, i);
        expectHighlightsFollowTheMarks(c.champ, c.winner);
        expectHighlightsFollowTheMarks(c.champ2, c.loser);
    }
    EXPECT_EQ(f.second().backColour(), f.backColour());
    for (const forms::Label* label : f.captionLabels())
        EXPECT_EQ(label->foreColour(), f.textColour());
    return resultsItems(zelbrin::resultsSheetOf(f), f.backColour(), f.textColour());
}

Texts cardOnScreen(Form3& card) {
    for (int i = 0; i < zelbrin::kCardBouts; ++i) {
        expectHighlightsFollowTheMarks(card.champ(i), card.winner(i));
        expectHighlightsFollowTheMarks(card.champ2(i), card.loser(i));
    }
    for (int i = 0; i < zelbrin::kCardLabels; ++i)
        EXPECT_EQ(card.Label1(i).foreColour(), card.textColour());
    return cardItems(zelbrin::cardSheetOf(card), card.backColour(), card.textColour());
}

// The list of a sheet window opened for loading on the file, which is then put in place
// (swapped, for what a list would not show) and clicked.
void pickFromList(forms::FileList& list, const std::string& file, const Put& put, bool click) {
    const auto& names = list.names();
    const auto at = std::find(names.begin(), names.end(), file);
    EXPECT_NE(at, names.end());
    put();
    if (click && at != names.end()) {
        list.clickName(static_cast<int>(at - names.begin()));
        EXPECT_FALSE(list.visible());
    }
}

// The results windows opened on blue and red, a sheet typed on both, then the file picked.
Shown pickResultsFile(ScriptedDesktop& desktop, const Put& put, bool click = true) {
    std::ofstream("ropt.txt", std::ios::binary) << kStoredBefore;
    std::ofstream(utf8Path(kGoldenResultsFile), std::ios::binary) << "\"\"\r\n";
    zelbrin::Form4 launcher(desktop);
    launcher.show();
    launcher.Command2.click();
    Form1& f = launcher.results1;
    f.hiduke.setText("前の日付");
    f.match(0).setText("前の試合");
    f.champ(0).setValue(1);
    f.second().champ2(7).setValue(2);
    f.second().comment(11).setText("前の寸評");
    f.mnuload.click();
    pickFromList(f.File1, kGoldenResultsFile, put, click);
    return {resultsOnScreen(f), boxTexts(desktop)};
}

// The card window opened on blue and red, a card typed, then the file picked.
Shown pickCardFile(ScriptedDesktop& desktop, const Put& put, bool click = true) {
    std::ofstream("ropt.txt", std::ios::binary) << kStoredBefore;
    std::ofstream(utf8Path(kGoldenCardFile), std::ios::binary) << "\"\"\r\n";
    forms::Window launcher(desktop, forms::placedRow(forms::Kind::Window, "Form4"));
    Form3 card(desktop, launcher);
    card.show();
    card.hiduke.setText("前の日付");
    card.winner(0).setText("前の選手");
    card.champ(0).setValue(1);
    card.champ2(11).setValue(2);
    card.mnuload.click();
    pickFromList(card.File1, kGoldenCardFile, put, click);
    return {cardOnScreen(card), boxTexts(desktop)};
}

// A sheet file that cannot be opened is told, and the windows stay as they were.
Shown untouchedBy(const std::string& file,
                  Shown (*pick)(ScriptedDesktop&, const Put&, bool click)) {
    ScriptedDesktop desktop;
    Shown before = pick(
        desktop, [] {}, false);
    before.boxes = {file + "を読み込めませんでした。"};
    return before;
}

Texts colours(BasicColour back, BasicColour text) {
    return {number(back), number(text)};
}

// The results windows opened on blue and red, ropt.txt put in place and read as they open, or
// by one of Form1's "設定色" after "ピンク"; then `then`.
void readOnResults(ScriptedDesktop& desktop, const Put& put, forms::MenuItem Form1::*stored,
                   const std::function<void(Form1&)>& then) {
    std::ofstream("ropt.txt", std::ios::binary) << kStoredBefore;
    zelbrin::Form4 launcher(desktop);
    launcher.show();
    if (!stored)
        put();
    launcher.Command2.click();
    Form1& f = launcher.results1;
    if (stored) {
        f.mnupink.click();
        put();
        (f.*stored).click();
    }
    then(f);
}

// The card window likewise, with its "設定色".
void readOnCard(ScriptedDesktop& desktop, const Put& put, bool stored,
                const std::function<void(Form3&)>& then) {
    std::ofstream("ropt.txt", std::ios::binary) << kStoredBefore;
    forms::Window launcher(desktop, forms::placedRow(forms::Kind::Window, "Form4"));
    Form3 card(desktop, launcher);
    if (!stored)
        put();
    card.show();
    if (stored) {
        card.mnupink.click();
        put();
        card.mnudefcolor.click();
    }
    then(card);
}

// What the results windows show of ropt.txt.
Shown resultsColours(ScriptedDesktop& desktop, const Put& put,
                     forms::MenuItem Form1::*stored = nullptr) {
    Shown shown;
    readOnResults(desktop, put, stored, [&](Form1& f) {
        // The champion marks are dark grey, or after the text colour's "設定色" the stored back.
        const BasicColour mark = f.champ(0).backColour();
        for (int i = 0; i < zelbrin::kResultsBouts; ++i) {
            const zelbrin::BoutControls c = zelbrin::boutControls(f, i);
            EXPECT_EQ(c.champ.backColour(), mark);
            EXPECT_EQ(c.champ2.backColour(), mark);
        }
        EXPECT_TRUE(mark == zelbrin::rows::kPanelGrey || mark == f.backColour());
        resultsOnScreen(f);
        shown = {colours(f.backColour(), f.textColour()), boxTexts(desktop)};
    });
    return shown;
}

// What the card window shows of ropt.txt.
Shown cardColours(ScriptedDesktop& desktop, const Put& put, bool stored) {
    Shown shown;
    readOnCard(desktop, put, stored, [&](Form3& card) {
        EXPECT_EQ(card.champ(0).backColour(), zelbrin::rows::kPanelGrey);
        cardOnScreen(card);
        shown = {colours(card.backColour(), card.textColour()), boxTexts(desktop)};
    });
    return shown;
}

// A colour that cannot be read is black.
Shown unreadColours() {
    return {colours(kBlack, kBlack), {}};
}

using Save = std::function<void(ScriptedDesktop&, const Put&, int saves)>;

// 記録 of the results windows, named after the results file, over what is in place.
void saveResults(ScriptedDesktop& desktop, const Put& put, int saves) {
    put();
    zelbrin::Form4 launcher(desktop);
    launcher.show();
    launcher.Command2.click();
    Form1& f = launcher.results1;
    f.hiduke.setText("11月24日");
    f.dantai.setText("ABC");
    for (int i = 0; i < saves; ++i)
        f.mnusave.click();
}

void saveCard(ScriptedDesktop& desktop, const Put& put, int saves) {
    put();
    forms::Window launcher(desktop, forms::placedRow(forms::Kind::Window, "Form4"));
    Form3 card(desktop, launcher);
    card.show();
    card.hiduke.setText("2001.11.24");
    card.dantai.setText("ABC");
    for (int i = 0; i < saves; ++i)
        card.mnusave.click();
}

// "青", after ropt.txt was read as the windows read it.
Save blueOnResults(forms::MenuItem Form1::*stored = nullptr) {
    return [stored](ScriptedDesktop& desktop, const Put& put, int saves) {
        readOnResults(desktop, put, stored, [saves](Form1& f) {
            for (int i = 0; i < saves; ++i)
                f.mnublue.click();
        });
    };
}

Save blueOnCard(bool stored) {
    return [stored](ScriptedDesktop& desktop, const Put& put, int saves) {
        readOnCard(desktop, put, stored, [saves](Form3& card) {
            for (int i = 0; i < saves; ++i)
                card.mnublue.click();
        });
    };
}

FileKind colourOptionsKind(const char* name,
                           std::function<Shown(ScriptedDesktop&, const Put&)> load, Save save) {
    FileKind kind{name,
                  "ropt.txt",
                  zelbrin::kColourOptionsCap,
                  kColourOptions,
                  colours(0x00808000, kWhite),
                  std::move(load),
                  unreadColours,
                  colours(kBlack, kBlack)};
    kind.save = std::move(save);
    kind.silent = true;
    return kind;
}

const FileKind kKinds[] = {
    {"ResultsFile", kGoldenResultsFile, zelbrin::kSheetFileCap,
     fixtureFile(RESULTS_FIXTURES, kGoldenResultsFile),
     resultsItems(goldenResults(), 0x00808000, kWhite),
     [](ScriptedDesktop& d, const Put& put) { return pickResultsFile(d, put); },
     [] { return untouchedBy(kGoldenResultsFile, pickResultsFile); },
     resultsItems({}, kBlack, kBlack), 0, saveResults},
    {"CardFile", kGoldenCardFile, zelbrin::kSheetFileCap, cardFixture(kGoldenCardFile),
     cardItems(goldenCard(), 0x00CCCCFF, kBlack),
     [](ScriptedDesktop& d, const Put& put) { return pickCardFile(d, put); },
     [] { return untouchedBy(kGoldenCardFile, pickCardFile); }, cardItems({}, kBlack, kBlack), 0,
     saveCard},
    colourOptionsKind(
        "ColourOptionsAtResultsOpening",
        [](ScriptedDesktop& d, const Put& put) { return resultsColours(d, put); }, blueOnResults()),
    colourOptionsKind(
        "ColourOptionsByResultsBackgroundStored",
        [](ScriptedDesktop& d, const Put& put) {
            return resultsColours(d, put, &Form1::mnudefcolor);
        },
        blueOnResults(&Form1::mnudefcolor)),
    colourOptionsKind(
        "ColourOptionsByResultsTextStored",
        [](ScriptedDesktop& d, const Put& put) {
            return resultsColours(d, put, &Form1::mnudeffcolor);
        },
        blueOnResults(&Form1::mnudeffcolor)),
    colourOptionsKind(
        "ColourOptionsAtCardOpening",
        [](ScriptedDesktop& d, const Put& put) { return cardColours(d, put, false); },
        blueOnCard(false)),
    colourOptionsKind(
        "ColourOptionsByCardStored",
        [](ScriptedDesktop& d, const Put& put) { return cardColours(d, put, true); },
        blueOnCard(true)),
};

INSTANTIATE_TEST_SUITE_P(, BadInput, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
