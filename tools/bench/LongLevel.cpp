/*
 * Stretches a level by repeating its text, without a YAML parser. The source is split into its
 * head, its rows and its pieces; the rows are then lengthened, and the pieces are written again
 * with a new name and a shifted x. Both use the width of the widest row as the length of one copy,
 * which keeps pieces lined up with their terrain. The line patterns depend on the file's layout:
 * quoted rows and pieces indented by two spaces, with their contents deeper.
 */
#include "LongLevel.h"

#include <fmt/format.h>

#include <fstream>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

namespace Bench {
namespace {

/// Pieces that a level holds once, whatever its length.
bool HeldOnce(const std::string& piece) {
    // The caller passes the piece's whole text, so a match in any of its lines counts, not just in
    // its name.
    return piece.find("CheckPoint") != std::string::npos || piece.find("Goal") != std::string::npos ||
           piece.find("Tutorial/") != std::string::npos;
}

}  // namespace

void WriteLongLevel(const std::filesystem::path& gameContent, std::string_view name, int times,
                    const std::filesystem::path& into) {
    const auto source = gameContent / "levels" / (std::string(name) + ".yaml");
    std::ifstream in(source);
    if (!in) throw std::runtime_error("cannot read " + source.string());

    // The `re` delimiter is needed because the pattern itself contains `)"`, which would end a
    // plain raw string.
    const std::regex row(R"re(^  - "(.*)"$)re");
    const std::regex position(R"re(position: \[([-0-9.]+),)re");
    const std::regex pieceName(R"re(^  ([A-Za-z0-9_]+):)re");
    std::vector<std::string> head, rows;
    std::vector<std::vector<std::string>> pieces;  ///< Each a piece's own line and the deeper ones under it.
    std::size_t width = 0;
    enum { Head, Rows, Pieces } part = Head;
    for (std::string line; std::getline(in, line);) {
        std::smatch match;
        if (line == "rows:")
            part = Rows;
        else if (line == "pieces:")
            part = Pieces;
        else if (part == Rows && std::regex_match(line, match, row)) {
            rows.push_back(match[1]);
            width = std::max(width, rows.back().size());
            continue;
        } else if (part == Pieces && !line.starts_with("  #") && !line.empty()) {
            // Four spaces or more continue the piece before; less starts a new one.
            if (line.starts_with("    ") && !pieces.empty())
                pieces.back().push_back(line);
            else
                pieces.push_back({line});
            continue;
        }
        // Past the head, lines that fit no pattern, such as comments between rows, are left out of
        // the result.
        if (part == Head) head.push_back(line);
    }
    // Checked before the output is opened, so a source without rows leaves no file behind.
    if (rows.empty()) throw std::runtime_error(source.string() + " has no rows");

    std::filesystem::create_directories(into / "levels");
    std::ofstream out(into / "levels" / (std::string(name) + ".yaml"));
    for (const auto& line : head) out << line << '\n';
    out << "rows:\n";
    for (auto line : rows) {
        // Short rows are padded so that copy `k` starts at column `k * width` in every row.
        line.resize(width, ' ');
        std::string longRow = line;
        std::string copy = line;
        // Only the first copy keeps its `@`, so the level still has a single start for the hero.
        std::ranges::replace(copy, '@', ' ');
        // The original is copy 0, so `times` of 1 adds nothing here or to the pieces below.
        for (int k = 1; k < times; ++k) longRow += copy;
        out << "  - \"" << longRow << "\"\n";
    }
    out << "pieces:\n";
    for (const auto& piece : pieces) {
        std::string text;
        for (const auto& line : piece) text += line + '\n';
        out << text;
        if (HeldOnce(text)) continue;
        // The piece's own position is the first one written; those of its children are their own.
        std::smatch at;
        if (!std::regex_search(text, at, position))
            throw std::runtime_error(fmt::format("{}: a piece has no position: {}", source.string(), piece.front()));
        for (int k = 1; k < times; ++k) {
            // In a level 100 wide, a piece at x 12.5 has its second copy (k = 2) at 212.5.
            const double x = std::stod(at[1]) + static_cast<double>(k * width);
            // The match ends at the comma after x, so the suffix carries y and everything else
            // over unchanged.
            std::string copy = at.prefix().str() + fmt::format("position: [{},", x) + at.suffix().str();
            // Keys in a YAML mapping must be unique, so `Foo:` becomes `FooCopy2:`. Only the first
            // match is replaced, which is the piece's own line.
            copy = std::regex_replace(copy, pieceName, fmt::format("  $1Copy{}:", k),
                                      std::regex_constants::format_first_only);
            out << copy;
        }
    }
}

}  // namespace Bench
