#include "core/covers/ProcessCover.h"

#include "core/input/GameEventSysten.h"
#include "engine/content/Fields.h"
#include "engine/ui/UiText.h"

using namespace Engine;

namespace UI::ScreenCover {
namespace {

constexpr float STEP = 1;    ///< Seconds between the dots.
constexpr int LONGEST = 10;  ///< Seconds before it gives up.

}  // namespace

void ProcessCover::Describe(Fields& fields) {
    fields.Required("messageText", messageText);
}

void ProcessCover::EnableProcessCover(bool isEnable) {
    // Switching off ends the routine that counts the dots and the time.
    Owner().SetActive(false);
    if (isEnable) {
        Owner().SetActive(true);
        dotCount = 0;
        StartRoutine(Wait());
    }
    GameEventSysten::SetEnable(!isEnable);
}

Routine ProcessCover::Wait() {
    // Real seconds, since the game may be paused behind the cover.
    for (int second = 1; second < LONGEST; ++second) {
        co_await RealSeconds(STEP);
        DynamicMessage();
    }
    co_await RealSeconds(STEP);
    DisableCover();
}

void ProcessCover::DynamicMessage() {
    messageText->SetText(std::string(DEFAULT_MESSAGE) + std::string(dotCount, '.'));
    dotCount = (dotCount + 1) % 4;
}

}  // namespace UI::ScreenCover
