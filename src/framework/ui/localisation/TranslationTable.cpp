/*
 * Turns CSV records into a map from lower-case key to text in one language. `Add` can be called
 * for several files, which all fill the same map; it works out the language's column from each
 * file's own header, so their columns may be ordered differently.
 */
#include "framework/ui/localisation/TranslationTable.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/storage/Csv.h"

namespace VeskLib {
namespace {

// Column 0 holds the keys. This is the fallback column too, so a row must reach it.
constexpr std::size_t kFirstLanguage = 1;

// The # must be the very first character; after a space it is part of a key.
bool IsBlankOrComment(const engine::CsvRecord& record) {
    return record.empty() || engine::Trim(record[0]).empty() || record[0].starts_with('#');
}

// With the header Keys, Chinese, English, "english" gives 2 and an unknown language gives 1.
std::size_t ColumnOf(const engine::CsvRecord& header, const std::string& language) {
    const auto cell = std::ranges::find(header, engine::ToLower(language), engine::ToLower);
    return cell == header.end() ? kFirstLanguage : static_cast<std::size_t>(cell - header.begin());
}

}  // namespace

void TranslationTable::Add(std::string_view csv, char separator, const std::string& language) {
    const std::vector<engine::CsvRecord> records = engine::ParseCsv(csv, separator);
    const auto header = std::ranges::find_if_not(records, IsBlankOrComment);
    if (header == records.end()) return;
    if (m_header.empty()) m_header = *header;
    const std::size_t column = ColumnOf(*header, language);

    for (auto row = header + 1; row != records.end(); ++row) {
        if (IsBlankOrComment(*row)) continue;
        const engine::CsvRecord& cells = *row;
        // Counts records from 1, including the skipped ones.
        const auto rowNumber = row - records.begin() + 1;
        // Short rows are fine as long as the fallback cell exists: under a header of 4 cells, rows
        // of 2 to 4 pass.
        if (cells.size() > header->size() || cells.size() <= kFirstLanguage) {
            engine::Log::Error("Row #{} has {} columns instead of {}!", rowNumber, cells.size(), header->size());
            continue;
        }
        const bool isTranslated = column < cells.size() && !cells[column].empty();
        // `try_emplace` leaves an existing entry alone, also one from an earlier file. If the
        // fallback cell is empty too, the key is stored with an empty text and `Find` does not
        // return null.
        if (!m_entries.try_emplace(engine::ToLower(cells[0]), cells[isTranslated ? column : kFirstLanguage]).second) {
            engine::Log::Error("Duplicate translation key: {} at row {}", cells[0], rowNumber);
        }
    }
}

// The pointer survives further `Add` calls, as an `unordered_map` doesn't move its elements, but
// not the replacement of the table.
const std::string* TranslationTable::Find(const std::string& key) const {
    const auto entry = m_entries.find(engine::ToLower(key));
    return entry == m_entries.end() ? nullptr : &entry->second;
}

}  // namespace VeskLib
