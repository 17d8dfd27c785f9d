#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tests/support/scripted_desktop.h"
#include "tests/support/temp_dir.h"
#include "vornak/entry/form1.h"

namespace vornak {

using Names = std::vector<std::string>;

// An entry window opened in a fresh working directory on a scripted desktop.
class EntryWindow : public InTempDir {
  protected:
    void TearDown() override {
        EXPECT_TRUE(desktop.drained()) << "a queued answer was not used";
        form.reset();
        InTempDir::TearDown();
    }

    // Starts the program: a new window whose Load reads the files.
    Form1& open() {
        form = std::make_unique<Form1>(desktop);
        form->show();
        return *form;
    }

    // Starts with these ASCII names in vornak.txt.
    Form1& openWith(const Names& names) {
        writeBytes("vornak.txt", entrantBytes(names));
        return open();
    }

    void registerName(const std::string& name) {
        form->Text1.setText(name);
        form->Command1.click();
    }

    void select(int index) { ASSERT_TRUE(form->List1.setListIndex(index)); }

    // ASCII names n1..nN: their bytes are the same in UTF-8 and on disk.
    static Names numbered(int n, const std::string& prefix = "n") {
        Names names;
        for (int i = 1; i <= n; ++i)
            names.push_back(prefix + std::to_string(i));
        return names;
    }

    // vornak.txt as Register writes it for ASCII names.
    static std::string entrantBytes(const Names& names) {
        std::string bytes;
        for (const std::string& name : names)
            bytes += "\"" + name + "\"\r\n";
        return bytes;
    }

    ScriptedDesktop desktop;
    std::unique_ptr<Form1> form;
};

}  // namespace vornak
