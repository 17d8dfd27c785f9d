/*
 * Reads a record file into a list of texts and writes such a list back, one record per text. Only
 * the writer tells the person about trouble; the reader just returns fewer texts or none.
 */
#include "vornak/entry/entrant_files.h"

#include "common/forms/desktop.h"
#include "common/forms/file_messages.h"
#include "common/record_file.h"

namespace vornak {

std::vector<std::string> readTextItems(const std::string& fileName, std::uintmax_t cap,
                                       std::size_t mostItems) {
    std::vector<std::string> texts;
    auto reader = RecordReader::open(fileName, cap);
    if (!reader)
        return texts;
    while (!reader->atEnd()) {
        // Checked before each read, so a file with exactly mostItems items still loads, while one
        // more discards them all.
        if (texts.size() == mostItems) {
            countAsUnreadable(fileName);
            return {};
        }
        auto text = reader->readText();
        // The items before one that fails to read are still returned.
        if (!text)
            break;
        texts.push_back(std::move(*text));
    }
    return texts;
}

bool writeTextRecords(forms::Desktop& desktop, const std::string& fileName,
                      const std::vector<std::string>& texts, std::uintmax_t cap) {
    std::vector<Record> records;
    records.reserve(texts.size());
    for (const std::string& text : texts)
        records.push_back(Record{text});
    const RecordWrite write = replaceRecordFile(fileName, records, cap);
    // Independent of the outcome below, so a failed write can show two messages.
    if (!write.keptAs.empty())
        forms::tellKeptFile(desktop, fileName, write.keptAs);
    if (write)
        return true;
    desktop.messageBox(fileName + "を書き込めませんでした。", forms::Buttons::Ok);
    return false;
}

}  // namespace vornak
