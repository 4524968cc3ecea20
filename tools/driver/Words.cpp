/*
 * Splits a line into words once, in the constructor, and then hands them out through the index
 * `next`. The `Take` methods move the index on, while the tests leave it in place, so a command
 * can look at a word before it decides how to read it.
 */
#include "Words.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <iomanip>
#include <optional>
#include <sstream>

namespace Driver {
namespace {

std::optional<double> ToNumber(std::string_view text) {
    // `from_chars` accepts a leading minus but no plus.
    if (text.starts_with('+')) text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "5s" fails because its end is not reached, and "inf" and "nan", which `from_chars` can read,
    // are not finite.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

Words::Words(std::string_view line) {
    std::istringstream stream{std::string(line)};
    // `#` counts only where a word would begin, so `a#b` is one word.
    while (!(stream >> std::ws).eof() && stream.peek() != '#') {
        // Noted now, because `std::quoted` strips the quotes.
        Word word{.quoted = stream.peek() == '"'};
        if (!(stream >> std::quoted(word.text))) throw Failure("a quote is not closed");
        words.push_back(std::move(word));
    }
}

bool Words::NextIsNumber() const {
    return !AtEnd() && !NextIsQuoted() && ToNumber(words[next].text);
}

std::string Words::Take(std::string_view what) {
    if (AtEnd()) throw Failure(fmt::format("expected {}", what));
    return words[next++].text;
}

bool Words::Accept(std::string_view keyword) {
    if (AtEnd() || NextIsQuoted() || words[next].text != keyword) return false;
    ++next;
    return true;
}

double Words::TakeNumber(std::string_view what) {
    const std::string word = Take(what);
    if (const auto number = ToNumber(word)) return *number;
    throw Failure(fmt::format("expected {}, not '{}'", what, word));
}

double Words::TakeSeconds() {
    const double seconds = TakeNumber("a number of seconds");
    if (seconds < 0) throw Failure("a time cannot be negative");
    return seconds;
}

Engine::Key Words::TakeKey() {
    const std::string name = Take("a key");
    if (const auto key = Engine::FindKey(name)) return *key;
    throw Failure(fmt::format("unknown key '{}'", name));
}

void Words::ExpectEnd() const {
    if (!AtEnd()) throw Failure(fmt::format("unexpected '{}'", words[next].text));
}

}  // namespace Driver
