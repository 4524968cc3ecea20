#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/content/ComponentTypes.h"
#include "engine/platform/Clock.h"
#include "engine/scene/System.h"

namespace Engine {

/// All that a run depends on besides its input: the same options and input give the same run.
struct RuntimeOptions {
    /// Options whose content and baked folders are those of the build that holds this program.
    static RuntimeOptions ForThisProgram();

    std::vector<std::filesystem::path> contentFolders;  ///< Searched in order.
    std::filesystem::path bakedFolder;                  ///< Atlases and audio made by the build.
    std::filesystem::path dataFolder;                   ///< The player's files; made when first written to.
    ComponentTypes componentTypes;
    std::uint64_t seed = 1;
    /// When set, the wall clock starts here and moves with the frames; otherwise it is the machine's.
    std::optional<LocalTime> clock;
};

/// The engine for the length of one run: it owns the scenes and systems and steps them. Only one exists at a time.
class Runtime {
public:
    explicit Runtime(RuntimeOptions options);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    static Runtime& Current();
    static bool Exists();

    const RuntimeOptions& Options() const { return options; }

    enum class Draw { No, Yes };
    /// Runs one frame that took `realSeconds`.
    void Step(float realSeconds, Draw draw = Draw::No);

    /// Tells the components that the app lost or regained the player's attention. The caller stops stepping.
    void SetPaused(bool value);
    bool IsPaused() const { return paused; }
    /// Tells the components, once, that the app is about to end. The caller stops stepping.
    void Quit();
    bool IsQuitting() const { return quitting; }
    /// True while the scenes are torn down at the end of the run: nothing should create objects then.
    bool IsShuttingDown() const { return shuttingDown; }

private:
    friend System& Detail::SystemAt(std::size_t, std::unique_ptr<System> (*)());

    template <class... Args>
    void RunPhase(void (System::*phase)(Args...), Args... args);

    RuntimeOptions options;
    std::vector<std::unique_ptr<System>> systems;  ///< In the order they were made.
    std::vector<System*> slots;
    bool paused = false, quitting = false, shuttingDown = false;
};

}  // namespace Engine
