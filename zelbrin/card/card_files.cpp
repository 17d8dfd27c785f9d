#include "zelbrin/card/card_file_format.h"
#include "zelbrin/card/form3.h"
#include "zelbrin/shared/colour_commands.h"
#include "zelbrin/shared/sheet_files.h"

namespace zelbrin {

void Form3::SaveCard() {
    saveSheetFile(desktop(), panel_, cardFileName(cardSheetOf(*this)),
                  [this] { return cardRecord(cardSheetOf(*this), backColour(), textColour()); });
}

// The loaded colours show but are not stored.
void Form3::PickCardFile() {
    loadSheetFile(desktop(), panel_, [this](RecordReader& reader) {
        const LoadedCard card = readCard(reader);
        // 1.3
        hiduke.setText(card.date);
        dantai.setText(card.organisation);
        taikai.setText(card.competition);
        kaijo.setText(card.venue);
        // 1.4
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
        // 1.5
        if (card.back)
            setBackColour(*card.back);
        // 1.6
        paintLabels(labelsInOrder(), card.text);
    });
}

void Form3::DeleteCardFile() {
    deleteSheetFile(desktop(), panel_);
}

}  // namespace zelbrin
