#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Template.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scenes.h"

/// Runs a test on the real engine with the game's content, a data folder of its own and a clock that starts on
/// Monday 2026-01-05 at 09:00. The test fails on any logged error that it did not expect.
class EngineTest : public testing::Test, public Engine::Tracked {
protected:
    static constexpr float FRAME = 1.0f / 55;

    /// `types` are the components that the test's content may name.
    explicit EngineTest(Engine::ComponentTypes types = {});
    ~EngineTest() override;

    void Step(int frames = 1);
    void RunFor(float seconds);
    /// Ends the run and starts a new one on the same data folder, at the same wall time.
    void Restart();

    /// Adds or hides a content file for this test: `WriteContent("templates/Box", "tag: Crate")`.
    void WriteContent(std::string_view path, std::string_view yaml);
    /// Makes a copy of the template that `yaml` describes.
    Engine::Ref<Engine::SceneObject> Spawn(std::string_view yaml);

    /// Claims one logged error that contains `text`; fails when there has been none.
    void ExpectError(std::string_view text);
    /// Claims all errors logged so far.
    std::vector<std::string> TakeErrors();

    const std::filesystem::path folder;  ///< Removed after the test.
    std::optional<Engine::Runtime> runtime;

private:
    std::vector<std::string> errors;
    int spawned = 0;
};
