/*
 * Keeps the counters in one engine system that the static methods share through `State`.
 */
#include "core/entry/SessionStatistic.h"

#include "engine/scene/System.h"

namespace {

struct Counts final : Engine::System {
    int reactiveCounter = 0;
    int failedGameInALine = 0;
    int totalGame = 0;
};

Counts& State() {
    return Engine::GetSystem<Counts>();
}

}  // namespace

void SessionStatistic::OnGameOver(bool isPlayerSuccess) {
    auto& counts = State();
    ++counts.totalGame;
    // A single win ends the row: loss, loss, win, loss gives 1, 2, 0, 1.
    counts.failedGameInALine = isPlayerSuccess ? 0 : counts.failedGameInALine + 1;
}

bool SessionStatistic::CheckOnReactiveMainMenu() {
    constexpr int EVERY = 3;
    // Raised before the test, so the first call sees 1; a 0 would pass as a multiple of three.
    return ++State().reactiveCounter % EVERY == 0;
}

int SessionStatistic::ReactiveCounter() {
    return State().reactiveCounter;
}

int SessionStatistic::FailedGameInALine() {
    return State().failedGameInALine;
}

int SessionStatistic::TotalGame() {
    return State().totalGame;
}
