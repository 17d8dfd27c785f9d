// The bytes as vornak.txt and topt.txt, read by the entry window as it opens.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/working_directory.h"
#include "tests/support/answering_desktop.h"
#include "vornak/entry/form1.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    enterScratchDirectory();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    putFile("vornak.txt", bytes);
    putFile("topt.txt", bytes);
    AnsweringDesktop desktop;
    vornak::Form1 form(desktop);
    form.show();
    check(form.List2.items() == form.List1.items() && form.List3.items() == form.List1.items());
    check(form.Label2.caption() == std::to_string(form.List1.count()));
    // topt.txt holds the same bytes: its first item is the first entrant.
    check(form.List1.count() == 0 ? form.Text2.text().empty()
                                  : form.Text2.text() == form.List1.items()[0]);
    check(desktop.boxes == 0 && desktop.beeps == 0);
    return 0;
}
