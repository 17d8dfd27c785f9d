/*
 * Runs isBlank over a table: empty text and runs of ASCII or ideographic spaces are blank, while a
 * tab or one other character makes the text not blank.
 */
#include <gtest/gtest.h>

#include "common/blank_text.h"

TEST(BlankText, OnlyAsciiAndIdeographicSpacesAreBlank) {
    struct Case {
        const char* text;
        bool blank;
    };
    const Case cases[] = {
        {"", true},
        {"   ", true},
        {"\u3000", true},
        {" \u3000 \u3000", true},
        {"a", false},
        {" \u3000a", false},
        {"\t", false},
        {"\u3001", false},  // the ideographic comma shares the space's first two bytes
    };
    for (const Case& c : cases)
        EXPECT_EQ(isBlank(c.text), c.blank) << c.text;
}
