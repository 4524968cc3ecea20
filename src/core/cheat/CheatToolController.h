#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace CheatTool {

/// The way into the developer panel: a row of plain-looking buttons, each passing one character, opens the panel once
/// the characters typed in a row make the access code of `AppSettings`. Also unlocks the story up to a stage.
class CheatToolController final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Adds one character. A character that no longer fits anywhere in the code starts the entry over, and is lost
    /// with the rest; the whole code opens the panel and puts its closing on the back key.
    void EnterCodeChar(std::string codeChar);
    /// Gives three stars to every stage up to `chapterId`-`stageId`: whole chapters before it, and its first stages.
    void UnlockToStage();

    /// The characters typed so far that still fit the code.
    const std::string& InputCode() const { return inputCode; }

    static constexpr int STAGES_PER_CHAPTER = 12;
    static constexpr int FULL_POINTS = 3;

private:
    void OnEnabled() override;
    static std::string_view CheatCode();

    Engine::Ref<Engine::SceneObject> cheatPanel;
    std::string inputCode;
    int chapterId = 1, stageId = 1;
    Engine::Ref<Engine::SceneObject> cheatSeasonButtons;
};

}  // namespace CheatTool
