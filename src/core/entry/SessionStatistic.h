#pragma once

/// Counts of this run that are never saved: how the player has been doing, and how often the menu came back.
class SessionStatistic {
public:
    SessionStatistic() = delete;

    /// The stage calls this at every game over.
    static void OnGameOver(bool isPlayerSuccess);
    /// The menu calls this each time it comes back; true on every third call (the 3rd, 6th, ...).
    static bool CheckOnReactiveMainMenu();

    static int ReactiveCounter();
    /// Losses since the last win.
    static int FailedGameInALine();
    /// Stages finished in this run.
    static int TotalGame();
};
