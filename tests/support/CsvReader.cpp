/*
 * Splits delimited text into records in one pass over the characters. The state is whether the
 * position is inside quotes and whether a field has begun; outside quotes a separator ends the
 * field, and a line break ends the record too.
 */
#include "support/CsvReader.h"

namespace quillet::test
{

std::vector<std::vector<std::string>> readDelimited(std::string_view text, char separator)
{
    std::vector<std::vector<std::string>> records;
    std::vector<std::string> record;
    std::string field;
    bool quoted = false;
    // Tells an empty quoted field from no field: text of just two quotes gives one record with one
    // empty field, empty text gives no record.
    bool fieldStarted = false;
    for (std::size_t pos = 0; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (quoted) {
            if (c == '"' && pos + 1 < text.size() && text[pos + 1] == '"') {
                field += '"';
                ++pos;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"' && field.empty()) {
            quoted = true;
            fieldStarted = true;
        } else if (c == separator) {
            record.push_back(std::move(field));
            field.clear();
            fieldStarted = true;
        } else if (c == '\r' || c == '\n') {
            if (c == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n')
                ++pos;
            record.push_back(std::move(field));
            records.push_back(std::move(record));
            field.clear();
            record.clear();
            fieldStarted = false;
        } else {
            field += c;
            fieldStarted = true;
        }
    }
    // Keeps a last record without a line break; after a final line break nothing is pending and no
    // empty record is added.
    if (fieldStarted || !record.empty()) {
        record.push_back(std::move(field));
        records.push_back(std::move(record));
    }
    return records;
}

} // namespace quillet::test
