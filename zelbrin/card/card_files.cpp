#include "zelbrin/card/card_file_format.h"
#include "zelbrin/card/form3.h"
#include "zelbrin/shared/colour_commands.h"
#include "zelbrin/shared/sheet_files.h"

namespace zelbrin {

void Form3::SaveCard() {
    if (saveSheetFile(desktop(), panel_, cardFileName(cardSheetOf(*this)), [this] {
            return cardRecord(cardSheetOf(*this), backColour(), textColour());
        }))
        settle();
}

void Form3::PickCardFile() {
    loadSheetFile(desktop(), panel_, [this](RecordReader& reader) { LoadCard(reader); });
}

// The loaded colours show but are not stored.
void Form3::LoadCard(RecordReader& reader) {
    const LoadedCard card = readCard(reader);
    hiduke.setText(card.date);
    dantai.setText(card.organisation);
    taikai.setText(card.competition);
    kaijo.setText(card.venue);
    for (int i = 0; i < kCardBouts; ++i) {
        const LoadedRow& row = card.rows[static_cast<std::size_t>(i)];
        match(i).setText(row.match);
        winner(i).setText(row.sideA);
        loser(i).setText(row.sideB);
        if (row.champA)
            champ(i).setValue(*row.champA);
        if (row.champB)
            champ2(i).setValue(*row.champB);
    }
    if (card.back)
        setBackColour(*card.back);
    paintLabels(labelsInOrder(), card.text);
}

void Form3::DeleteCardFile() {
    deleteSheetFile(desktop(), panel_);
}

}  // namespace zelbrin
