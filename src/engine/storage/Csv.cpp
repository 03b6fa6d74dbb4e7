/*
 * Splits CSV text with libcsv, whose callbacks fill a Table: OnCell adds to the open record, and
 * OnRecordEnd moves that to the finished ones.
 */
#include "engine/storage/Csv.h"

#include <csv.h>

namespace engine {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

struct Table {
    std::vector<CsvRecord> records;
    CsvRecord open;
    int lastTerminator = 0;
};

void OnCell(void* bytes, std::size_t size, void* table) {
    static_cast<Table*>(table)->open.emplace_back(std::string_view(static_cast<const char*>(bytes), size));
}

void OnRecordEnd(int terminator, void* data) {
    Table& table = *static_cast<Table*>(data);
    // CSV_REPALL_NL reports both halves of a CR LF, and the second is skipped. So "a\r\n\r\nb"
    // gives three records: a, an empty one and b.
    const bool completesCrLf = table.open.empty() && table.lastTerminator == '\r' && terminator == '\n';
    table.lastTerminator = terminator;
    if (completesCrLf) return;
    if (table.open.empty()) table.open.emplace_back();
    table.records.push_back(std::move(table.open));
    table.open.clear();
}

}  // namespace

std::vector<CsvRecord> ParseCsv(std::string_view text, char separator) {
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    csv_parser parser{};
    csv_init(&parser, CSV_REPALL_NL);
    csv_set_delim(&parser, static_cast<unsigned char>(separator));
    // No character counts as a space, or libcsv would trim blanks around unquoted cells.
    csv_set_space_func(&parser, [](unsigned char) { return 0; });
    Table table;
    csv_parse(&parser, text.data(), text.size(), OnCell, OnRecordEnd, &table);
    // Delivers the last record when the text doesn't end in a line break.
    csv_fini(&parser, OnCell, OnRecordEnd, &table);
    csv_free(&parser);
    return std::move(table.records);
}

}  // namespace engine
