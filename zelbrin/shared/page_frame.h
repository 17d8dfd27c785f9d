#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "common/colour.h"

namespace forms {
class Desktop;
}

namespace zelbrin {

// What the results page and the card page share around their bout blocks. Texts are UTF-8
// and go into the page exactly as typed.
struct PageFrame {
    std::string date, organisation, competition;
    std::string headingTail;    // what the page puts after the competition name in the heading
    BasicColour back = kBlack;  // a desktop colour is written as the colour it shows
    std::string textColour;     // RRGGBB
    std::string picture;
    bool centred = true;      // cent = -1
    bool whiteBouts = false;  // shc = -1
};

// Appends every part to the page in place, without temporaries.
template <class... Parts>
void appendAll(std::string& page, const Parts&... parts) {
    (page.append(std::string_view(parts)), ...);
}

// "<html>" to the heading line, then the font tag that the first bout line continues.
void appendPageHead(std::string& page, const PageFrame& frame);
// "</font>", "</center>" and "</body>" on the line the last bout block leaves open, then
// "</html>" and the final line end.
void appendPageTail(std::string& page, const PageFrame& frame);
// About the size of the frame's own text, to reserve a page in one go.
std::size_t pageFrameSize(const PageFrame& frame);

// The whole page in one string reserved once: the frame around the bouts' blocks, the last
// bout first. `blockSize(row)` is about the size of a row's block; `appendBlock(page, row,
// bout)` appends the block of bout number `bout` (1 for the first row), or nothing.
template <class Row, std::size_t Bouts, class BlockSize, class AppendBlock>
std::string framedPage(const PageFrame& frame, const std::array<Row, Bouts>& rows,
                       BlockSize blockSize, AppendBlock appendBlock) {
    std::size_t size = pageFrameSize(frame);
    for (const Row& row : rows)
        size += blockSize(row);
    std::string page;
    page.reserve(size);
    appendPageHead(page, frame);
    for (std::size_t bout = Bouts; bout >= 1; --bout)
        appendBlock(page, rows[bout - 1], static_cast<int>(bout));
    appendPageTail(page, frame);
    return page;
}

// Publishes a page under a name made from user text. A name that cannot be a plain file name
// here is refused before anything else, without a beep. Otherwise: a beep, the page written
// whole in code page 932, then a second beep, or the failure reported instead of it.
void publishPage(forms::Desktop& desktop, const std::string& name, std::string_view utf8Page);

}  // namespace zelbrin
