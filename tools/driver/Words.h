#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Key.h"

namespace Driver {

/// A command that is written wrongly or did not hold. The message leaves out the script line.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One line of a script, read from left to right. Quotes make one word of a text, in which a backslash protects the
/// next character; outside them `#` starts a comment. Taking what the line does not hold throws a `Failure`.
class Words {
public:
    explicit Words(std::string_view line);

    bool AtEnd() const { return next == words.size(); }
    bool NextIsQuoted() const { return !AtEnd() && words[next].quoted; }
    bool NextIsNumber() const;

    /// `what` names the word for the failure, such as "a scene name".
    std::string Take(std::string_view what);
    /// Takes the next word only if it is `keyword`.
    bool Accept(std::string_view keyword);
    double TakeNumber(std::string_view what);
    double TakeSeconds();
    Engine::Key TakeKey();
    void ExpectEnd() const;

private:
    struct Word {
        std::string text;
        bool quoted = false;
    };

    std::vector<Word> words;
    std::size_t next = 0;
};

}  // namespace Driver
