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
bool HeldOnce(const std::string& line) {
    return line.find("CheckPoint") != std::string::npos || line.find("Goal") != std::string::npos ||
           line.find("Tutorial/") != std::string::npos;
}

}  // namespace

void WriteLongLevel(const std::filesystem::path& gameContent, std::string_view name, int times,
                    const std::filesystem::path& into) {
    const auto source = gameContent / "levels" / (std::string(name) + ".yaml");
    std::ifstream in(source);
    if (!in) throw std::runtime_error("cannot read " + source.string());

    const std::regex row(R"re(^  - "(.*)"$)re");
    const std::regex piece(R"re(^  ([A-Za-z0-9_]+): \{(.*)position: \[([-0-9.]+),(.*)$)re");
    std::vector<std::string> head, rows, pieces;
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
            pieces.push_back(line);
            continue;
        }
        if (part == Head) head.push_back(line);
    }
    if (rows.empty()) throw std::runtime_error(source.string() + " has no rows");

    std::filesystem::create_directories(into / "levels");
    std::ofstream out(into / "levels" / (std::string(name) + ".yaml"));
    for (const auto& line : head) out << line << '\n';
    out << "rows:\n";
    for (auto line : rows) {
        line.resize(width, ' ');
        std::string longRow = line;
        std::string copy = line;
        std::ranges::replace(copy, '@', ' ');
        for (int k = 1; k < times; ++k) longRow += copy;
        out << "  - \"" << longRow << "\"\n";
    }
    out << "pieces:\n";
    for (const auto& line : pieces) {
        out << line << '\n';
        std::smatch match;
        if (HeldOnce(line)) continue;
        if (!std::regex_match(line, match, piece))
            throw std::runtime_error(fmt::format("{}: a piece is not on one line: {}", source.string(), line));
        for (int k = 1; k < times; ++k) {
            const double x = std::stod(match[3]) + static_cast<double>(k * width);
            out << fmt::format("  {}Copy{}: {{{}position: [{},{}\n", match[1].str(), k, match[2].str(), x,
                               match[4].str());
        }
    }
}

}  // namespace Bench
