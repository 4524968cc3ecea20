/*
 * Converts backend JSON rows into leaderboard and match records, field by field. The list readers
 * share one template that skips entries which are not objects and gives an empty list when the
 * input is no array.
 */
#include "online/arena/ArenaRows.h"

#include <nlohmann/json.hpp>

namespace XLQ::Online {
namespace {

int IntOf(const nlohmann::json& row, const char* name) {
    const auto found = row.find(name);
    if (found == row.end() || !found->is_number_integer()) return 0;
    const auto value = found->get<std::int64_t>();
    // A value that does not fit, such as 3000000000, becomes 0 instead of being cut to an
    // unrelated number.
    return std::in_range<int>(value) ? static_cast<int>(value) : 0;
}

std::string TextOf(const nlohmann::json& row, const char* name) {
    const auto found = row.find(name);
    if (found == row.end()) return {};
    if (found->is_string()) return found->get<std::string>();
    // A numeric id is accepted too: 42 becomes "42". Booleans, objects and null give an empty
    // text.
    if (found->is_number()) return found->dump();
    return {};
}

template <class Row>
std::vector<Row> ListOf(const nlohmann::json& rows) {
    std::vector<Row> list;
    if (!rows.is_array()) return list;
    for (const auto& row : rows)
        if (row.is_object()) list.push_back(Row::FromJson(row));
    return list;
}

}  // namespace

PlayerPVPInfo PlayerPVPInfo::FromJson(const nlohmann::json& row) {
    // The values are matched by position, so their order must follow the order of the fields in
    // the struct.
    return {IntOf(row, "score"), IntOf(row, "strings"), IntOf(row, "season"),
            TextOf(row, "id"),   TextOf(row, "group"),  TextOf(row, "name")};
}

std::vector<PlayerPVPInfo> PlayerPVPInfo::ListFromJson(const nlohmann::json& rows) {
    return ListOf<PlayerPVPInfo>(rows);
}

MatchInfo MatchInfo::FromJson(const nlohmann::json& row) {
    return {IntOf(row, "season"), IntOf(row, "score"), TextOf(row, "competitor"), TextOf(row, "result"),
            TextOf(row, "id")};
}

std::vector<MatchInfo> MatchInfo::ListFromJson(const nlohmann::json& rows) {
    return ListOf<MatchInfo>(rows);
}

}  // namespace XLQ::Online
