#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

using CsvRecord = std::vector<std::string>;

/// Splits UTF-8 text into records of cells by the quoting rules of RFC 4180. A byte-order mark is dropped and blanks
/// are kept. An empty line is a record of one empty cell, so a record's index tells its row; a stray quote is text.
std::vector<CsvRecord> ParseCsv(std::string_view text, char separator = ',');

}  // namespace engine
