#pragma once

#include <string>

namespace vornak {

// The names the save and print dialogs propose for the board's picture and its printout: the
// title, with each character that a file name cannot hold replaced by "_", or "トーナメント表"
// when it is empty, and not a name the system keeps for itself; then ".png" or ".pdf".
std::string pictureFileName(const std::string& title);
std::string printFileName(const std::string& title);

}  // namespace vornak
