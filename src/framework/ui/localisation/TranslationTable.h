#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace VeskLib {

/// The texts of one language, gathered from CSV files that each have a header row, a column of keys and a column for
/// every language. Keys and language names ignore case.
class TranslationTable {
public:
    /// A language that the file lacks, and a cell that is empty or missing, fall back to the first language.
    /// Faulty rows are logged and skipped; of two rows with one key the first stays.
    void Add(std::string_view csv, char separator, const std::string& language);

    const std::string* Find(const std::string& key) const;
    /// The header row of the first file.
    const std::vector<std::string>& Header() const { return m_header; }

private:
    std::unordered_map<std::string, std::string> m_entries;  // by lower-case key
    std::vector<std::string> m_header;
};

}  // namespace VeskLib
