#include "Screens.h"

#include <fmt/format.h>
#include <algorithm>
#include <cctype>
#include <iostream>
#include <iterator>
#include <set>

#include "Player.h"
#include "Sight.h"
#include "core/input/ApplicationHandler.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/UiProbe.h"

namespace Driver {
namespace {

using namespace Engine;

/// Long enough for a screen's opening or closing tween.
constexpr double SETTLE = 0.8;
constexpr double LONGEST_LOAD = 15;
constexpr std::string_view QUIT_QUESTION = "QUIT GAME?";
/// The last part of a path that marks a control as the way out of what holds it.
constexpr std::string_view CLOSE_WORDS[] = {"close", "back",  "exit",   "cancel", "decline", "no",   "ok",
                                            "okay",  "later", "return", "shade",  "outside", "claim"};

struct View {
    std::string scene;
    std::set<std::string> buttons;
    int stack = 0;
};

View Look() {
    const auto buttons = Sight::Buttons();
    return {Sight::Scene(), {buttons.begin(), buttons.end()}, ApplicationHandler::StackCount()};
}

bool IsAskedToQuit() {
    return std::ranges::count(Sight::Texts(), QUIT_QUESTION) > 0;
}

/// Cards, slots and rows of one list lead to the same screen: one of them is enough.
std::string Kind(const std::string& path) {
    std::string kind;
    std::ranges::copy_if(path, std::back_inserter(kind), [](unsigned char c) { return !std::isdigit(c); });
    return kind;
}

/// The words of a name: "btn_close" and "CloseButton" both hold "close".
std::vector<std::string> NameWords(std::string_view name) {
    std::vector<std::string> words(1);
    for (std::size_t i = 0; i < name.size(); ++i) {
        const unsigned char c = name[i];
        const bool startsWord = std::isupper(c) && i > 0 && std::islower(static_cast<unsigned char>(name[i - 1]));
        if (c == '_' || c == ' ' || c == '-' || startsWord) words.emplace_back();
        if (c != '_' && c != ' ' && c != '-') words.back() += static_cast<char>(std::tolower(c));
    }
    std::erase(words, "");
    return words;
}

/// Whether the last part of the path holds the word.
bool IsNamed(const std::string& path, std::string_view word) {
    return std::ranges::count(NameWords(std::string_view(path).substr(path.rfind('/') + 1)), word) > 0;
}

/// Much the same controls: a tab or a list that moved on still counts as the same view.
bool IsSimilar(const View& a, const View& b) {
    std::vector<std::string> shared;
    std::ranges::set_intersection(a.buttons, b.buttons, std::back_inserter(shared));
    return a.scene == b.scene && shared.size() * 4 >= std::max(a.buttons.size(), b.buttons.size()) * 3;
}

std::vector<std::string> Added(const View& before, const View& after) {
    std::vector<std::string> added;
    std::ranges::set_difference(after.buttons, before.buttons, std::back_inserter(added));
    return added;
}

/// The way out of what opened: one of its own controls, or else one that stays in view, such as a top bar's back.
/// The earlier a word stands among the close words, the likelier it is the way out.
std::string CloseControl(const std::vector<std::string>& added, const View& view) {
    for (const std::string_view word : CLOSE_WORDS) {
        const auto named = [&](const std::string& path) { return IsNamed(path, word); };
        if (const auto own = std::ranges::find_if(added, named); own != added.end()) return *own;
    }
    for (const std::string_view word : CLOSE_WORDS) {
        for (const auto& path : view.buttons)
            if (IsNamed(path, word)) return path;
    }
    return {};
}

/// Waits out a tween, and a loading cover, which hides every control, until its scene has come.
void Settle() {
    Player::Wait(SETTLE);
    for (double waited = 0; Sight::Buttons().empty() && waited < LONGEST_LOAD; waited += Player::FRAME)
        Player::WaitFrame();
}

void Tap(const std::string& path) {
    if (const auto target = UiProbe::Find(path)) Player::Tap(target.point);
    Settle();
}

void Back() {
    Player::Press(Key::Escape);
    Settle();
}

class Explorer {
public:
    explicit Explorer(int depth) : depth(depth), start(Sight::Scene()) {}

    std::vector<std::string> Run() {
        Explore(1);
        std::cerr << fmt::format("screens: {} opened ({} not left by the back key), {} left the scene, {} faults\n",
                                 opened, unknown, scenes, faults.size());
        return faults;
    }

private:
    /// Whether what `opened` brought up is gone and the control that opened it can be tapped again.
    /// Whether what `opened` brought up is gone, and the control that opened it can be tapped again; or, when that
    /// control closed its own screen as it opened the next, whether the view that opened it or one on the way there
    /// shows again.
    bool IsBack(const View& opened, const View& before, const std::string& opener) const {
        const View now = Look();
        if (now.scene != before.scene) return false;
        if (now.buttons.contains(opener) &&
            std::ranges::none_of(Added(before, opened), [&](const auto& path) { return now.buttons.contains(path); }))
            return true;
        return IsSimilar(now, before) ||
               std::ranges::any_of(views, [&](const View& earlier) { return IsSimilar(now, earlier); });
    }

    std::string Where(const std::string& opener) const {
        std::string where;
        for (const auto& step : taps) where += step + " > ";
        return where + opener;
    }

    void Fault(std::string text) {
        std::cerr << "screens: " << text << " - now " << Sight::Dump() << '\n';
        faults.push_back(std::move(text));
    }

    /// Brings back the view that the taps so far lead to, or one much like it.
    void Restore(const View& wanted) {
        // A stage that a tap started takes a while to load behind its cover.
        Player::Wait(SETTLE);
        for (int tries = 0;
             tries < 8 && Look().scene == start && !IsSimilar(Look(), wanted) && Look().stack > 1 && !IsAskedToQuit();
             ++tries)
            Back();
        if (IsSimilar(Look(), wanted)) return;
        if (IsAskedToQuit()) Back();
        Scenes::Load(start);
        Player::SettleScene();
        Player::Wait(SETTLE);
        for (int tries = 0; tries < 8 && Look().stack > 1 && !IsAskedToQuit(); ++tries) Back();
        if (IsAskedToQuit()) Back();
        DismissStrays(views.empty() ? wanted : views.front());
        for (const auto& step : taps) Tap(step);
    }

    /// A pop-up that came by itself over the first view, such as a question on the return to the menu, is
    /// answered by its own close control.
    static void DismissStrays(const View& first) {
        for (int tries = 0; tries < 3; ++tries) {
            const View now = Look();
            if (IsSimilar(now, first) ||
                std::ranges::any_of(first.buttons, [&](const auto& path) { return now.buttons.contains(path); }))
                return;
            const std::string close = CloseControl({now.buttons.begin(), now.buttons.end()}, now);
            if (close.empty()) return;
            std::cerr << fmt::format("screens: {} answers what came by itself\n", close);
            Tap(close);
        }
    }

    /// Whether tapping `opener` from `before` brings up something new to leave; `after` is what shows then.
    bool Opens(const View& before, const View& after, const std::string& opener) const {
        if (after.scene != before.scene || Added(before, after).empty()) return false;
        // A control that closes what holds it leads back, not on.
        if (std::ranges::any_of(views, [&](const View& earlier) { return IsSimilar(after, earlier); })) return false;
        return after.stack > before.stack || (!after.buttons.contains(opener) && !IsSimilar(before, after));
    }

    void Explore(int level) {
        const View here = Look();
        for (const auto& opener : here.buttons) {
            if (!seen.insert(Kind(opener)).second) continue;
            if (!Look().buttons.contains(opener) || !IsSimilar(Look(), here)) Restore(here);
            if (!Look().buttons.contains(opener)) {
                // Deeper down a control may go for good once used, such as a reward that was claimed.
                const std::string text = fmt::format("cannot come back to {}", Where(opener));
                if (level == 1)
                    Fault(text);
                else
                    std::cerr << "screens: " << text << '\n';
                continue;
            }
            Tap(opener);
            const View after = Look();
            if (after.scene != here.scene) {
                ++scenes;
                std::cerr << fmt::format("screens: {} starts {}\n", Where(opener), after.scene);
                Restore(here);
                continue;
            }
            if (IsAskedToQuit()) continue;
            if (!Opens(here, after, opener)) {
                // A tab or a page of the same screen: its own controls are tried from where it shows.
                if (after.buttons.contains(opener) && !Added(here, after).empty() && level < depth)
                    Descend(here, opener, level);
                continue;
            }
            ++opened;
            std::cerr << fmt::format("screens: {} opens {} controls\n", Where(opener), Added(here, after).size());

            // The back key must leave what told it of itself as it opened; what did not is only noted.
            Back();
            if (!IsBack(after, here, opener)) {
                if (after.stack > here.stack) {
                    Fault(fmt::format("the back key does not leave what {} opens", Where(opener)));
                } else {
                    std::cerr << fmt::format("screens: the back key is not offered on what {} opens\n", Where(opener));
                    ++unknown;
                }
                Restore(here);
            }

            if (!Look().buttons.contains(opener)) Restore(here);
            Tap(opener);
            const View again = Look();
            const auto added = Added(here, again);
            const std::string close = CloseControl(added, again);
            if (close.empty()) {
                Fault(fmt::format("what {} opens has no close or back control among {}", Where(opener),
                                  fmt::join(added, ", ")));
            } else {
                Tap(close);
                if (!IsBack(again, here, opener))
                    Fault(fmt::format("{} does not leave what {} opens", close, Where(opener)));
            }
            if (level >= depth) continue;

            if (!Look().buttons.contains(opener) || !IsSimilar(Look(), here)) Restore(here);
            Tap(opener);
            if (!Opens(here, Look(), opener)) continue;
            Descend(here, opener, level);
        }
    }

    /// Tries the controls of the view that `opener` brought up over `here`, then brings `here` back.
    void Descend(const View& here, const std::string& opener, int level) {
        taps.push_back(opener);
        views.push_back(here);
        Explore(level + 1);
        views.pop_back();
        taps.pop_back();
        Restore(here);
    }

    int depth;
    std::string start;
    std::vector<std::string> taps;
    std::vector<View> views;  ///< The views that the taps so far opened from, the first one first.
    std::set<std::string> seen;
    std::vector<std::string> faults;
    int opened = 0, scenes = 0, unknown = 0;
};

}  // namespace

std::vector<std::string> ExploreScreens(int depth) {
    return Explorer(depth).Run();
}

}  // namespace Driver
