/*
 * Runs the launcher, whose buttons open the results or card window or end the program. Closing the
 * launcher closes the other windows as well, through CloseOthers.
 */
#include "zelbrin/results/form4.h"

namespace zelbrin {

Form4::Form4(forms::Desktop& desktop) : forms::Window(desktop, Layout::row("Form4")) {
    Unload = [this] { CloseOthers(); };
    Command2.Click = [this] { ShowResults(); };
    Command1.Click = [this] { ShowCard(); };
    Command3.Click = [this] { EndProgram(); };
}

void Form4::setCardWindow(forms::Window& card) {
    card_ = &card;
}

void Form4::ShowResults() {
    results1.show();
}

void Form4::ShowCard() {
    // The card window stays null until setCardWindow is called; before that the button does
    // nothing.
    if (card_)
        card_->show();
}

void Form4::CloseOthers() {
    results1.close();
    results2.close();
    if (card_)
        card_->close();
}

void Form4::EndProgram() {
    // The other windows and the launcher are closed before the desktop is told to end.
    CloseOthers();
    close();
    desktop().end();
}

}  // namespace zelbrin
