#include "vornak/board/form2.h"

void Form2::SaveBracket() {}
void Form2::ShowLoadList() {}
void Form2::ShowDeleteList() {}
void Form2::PickBracketFile() {}
void Form2::DeleteBracketFile() {}
void Form2::HideBoardPanels() {}
