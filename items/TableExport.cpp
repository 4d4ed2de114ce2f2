/*
 * Joins records of byte strings into delimited text: both spreadsheet forms go through
 * delimitedText, which passes each field to delimitedField for quoting where needed.
 */
#include "items/TableExport.h"

namespace quillet
{

std::string delimitedField(std::string_view text, char separator)
{
    // The separator is one of them, so a;b is quoted in the CSV form but stays bare between tabs.
    const char special[] = { separator, '"', '\r', '\n' };
    if (text.find_first_of(std::string_view(special, sizeof special)) == std::string_view::npos)
        return std::string(text);
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

std::string delimitedText(const std::vector<TableRecord>& records, char separator, std::string_view lineEnd)
{
    std::string text;
    for (const TableRecord& record : records) {
        for (std::size_t i = 0; i < record.size(); ++i) {
            // Goes before every field but the first, so a record without fields gives only its
            // line end.
            if (i > 0)
                text += separator;
            text += delimitedField(record[i], separator);
        }
        text += lineEnd;
    }
    return text;
}

std::string spreadsheetCsv(const std::vector<TableRecord>& utf8Records)
{
    return "\xEF\xBB\xBF" + delimitedText(utf8Records, ';', "\r\n");
}

std::string tabSeparatedText(const std::vector<TableRecord>& records)
{
    return delimitedText(records, '\t', "\n");
}

} // namespace quillet
