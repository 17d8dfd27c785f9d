/*
 * Fills a list box and a text box from plain strings and hands them to a Form2, which it then
 * shows.
 */
#pragma once

#include <string>
#include <vector>

#include "common/forms/controls.h"
#include "vornak/board/form2.h"

// A board opened as the entry window opens it, from a drawn order and a competition name.
struct OpenedBoard {
    OpenedBoard(forms::Desktop& desktop, const std::vector<std::string>& names,
                const std::string& competitionName)
        : board(desktop, fill(drawn, names), name(competition, competitionName)) {
        board.show();
    }

    // drawn and competition must stay declared above board: members are built in declaration
    // order, and the initialiser of board already calls fill and name on them.
    forms::ListBox drawn{nullptr, forms::placedRow(forms::Kind::ListBox, "List3")};
    forms::TextBox competition{nullptr, forms::placedRow(forms::Kind::TextBox, "Text2")};
    vornak::Form2 board;

  private:
    static const forms::ListBox& fill(forms::ListBox& list, const std::vector<std::string>& names) {
        for (const std::string& n : names)
            list.addItem(n);
        return list;
    }
    static const forms::TextBox& name(forms::TextBox& box, const std::string& text) {
        box.setText(text);
        return box;
    }
};
