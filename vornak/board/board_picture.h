#pragma once

#include <string>

namespace vornak {

// The name the save dialog proposes for the board's picture: the title + ".png", with each
// character that a file name cannot hold replaced by "_".
std::string pictureFileName(const std::string& title);

}  // namespace vornak
