#pragma once
// The summary table as text for spreadsheets: fields joined by a separator,
// quoted as RFC 4180 says (a field holding the separator, a double quote or a
// line break is put in double quotes, its quotes doubled). The text is taken
// as bytes: the caller chooses the encoding.

#include <string>
#include <string_view>
#include <vector>

namespace quillet
{

using TableRecord = std::vector<std::string>;

std::string delimitedField(std::string_view text, char separator);

// Every record, fields joined by the separator, each followed by the line end.
std::string delimitedText(const std::vector<TableRecord>& records, char separator, std::string_view lineEnd);

// A CSV file as a Russian spreadsheet opens it without questions: UTF-8 with
// a byte-order mark, ";" between fields, CR LF after every record. The
// records must be UTF-8.
std::string spreadsheetCsv(const std::vector<TableRecord>& utf8Records);

// Tab-separated text, one record a line, as spreadsheets paste it.
std::string tabSeparatedText(const std::vector<TableRecord>& records);

} // namespace quillet
