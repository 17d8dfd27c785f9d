#pragma once

#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/temp_dir.h"
#include "zelbrin/card/card_sheet.h"

// The bytes of a file under tests/zelbrin/card/fixtures.
inline std::string cardFixture(const std::string& name) {
    std::ifstream in(utf8Path(std::string(CARD_FIXTURES) + "/" + name), std::ios::binary);
    EXPECT_TRUE(in) << name;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline const std::string kGoldenCardFile = "$2001.11.24ABC.txt";

// The card of that fixture, shown in 0x00CCCCFF with black labels: multi-line texts, a comma,
// both marks.
inline zelbrin::CardSheet goldenCard() {
    zelbrin::CardSheet s{"2001.11.24", "ABC", "秋の陣", "市民体育館", {}};
    s.rows[0] = {"開幕戦\r\nシングル", "選手A, 太郎", "選手B\r\n(新人)", 1, 0};
    s.rows[1] = {"第二", "C", "D", 0, 1};
    s.rows[11] = {"メイン", "X", "Y", 1, 1};
    return s;
}
