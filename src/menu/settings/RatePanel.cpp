/*
 * Turns a slider position into lit stars and a vote button, and records the player's answer.
 * RateGame reads the slider and passes the result to SetPoint; GoRate later acts on the stored
 * point. The state is cleared on showing, not on hiding, so the choice is still there after GoRate
 * has closed the panel. Voting and declining both set the rated flag, while Later leaves it alone.
 */
#include "menu/settings/RatePanel.h"

#include <cmath>

#include "core/AppSettings.h"
#include "core/covers/ScreenCover.h"
#include "core/input/ApplicationHandler.h"
#include "data/DataManager.h"
#include "data/player/UserManager.h"
#include "engine/content/Fields.h"
#include "engine/platform/Device.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiGroup.h"

namespace XLQ::Entry::Settings {

void RatePanel::Describe(Engine::Fields& fields) {
    fields.Required("points", points).Required("buttonVote", buttonVote).Required("slider", slider);
    fields.Action("RateGame", this, &RatePanel::RateGame);
    fields.Action("GoRate", this, &RatePanel::GoRate);
    fields.Action("Later", this, &RatePanel::Later);
    fields.Action("Decline", this, &RatePanel::Decline);
}

void RatePanel::OpenStoreLink() {
    const std::string& url = AppSettings::Current().storeUrl;
    if (url.empty()) return Engine::Log::Info("This build has no store page to open");
    Engine::Device::OpenUrl(url);
}

void RatePanel::SetActive(bool isActive) {
    Owner().SetActive(isActive);
}

void RatePanel::OnEnabled() {
    // The slider is reset silently, so the stars and the point are cleared by hand below instead
    // of through RateGame.
    slider->SetValueSilently(0);
    for (const auto& star : points) star->SetActive(false);
    SetPoint(0);
    // The back key answers "later", instead of closing the screen behind the question.
    ApplicationHandler::AddBackPressListenner(
        [self = Engine::Ref<RatePanel>(this)] {
            if (self) self->Later();
        },
        Owner());
}

void RatePanel::SetPoint(int value) {
    point = value;
    buttonVote->SetAlpha(point <= 0 ? 0.5f : 1);
    buttonVote->SetInteractable(point > 0);
    buttonVote->SetClickThrough(point <= 0);
}

void RatePanel::RateGame() {
    // Rounds to the nearest star: 3.4 gives 3, which lights points[0] to points[2], and 2.5 gives
    // 3 as well.
    const int p = static_cast<int>(std::lround(slider->Value()));
    for (int i = 0; i < std::ssize(points); ++i) points[i]->SetActive(i < p);
    SetPoint(p);
}

void RatePanel::GoRate() {
    SetActive(false);
    // Exactly five leads to the store. One to four skip it, but the flag and the thanks follow in
    // both cases.
    if (point == 5) OpenStoreLink();
    Data::DataManager::Instance().UserManager().SetIsRated(true);
    ScreenCover::ShowNotify("THANK YOU", "Thanks for rating us :)");
}

void RatePanel::Decline() {
    SetActive(false);
    Data::DataManager::Instance().UserManager().SetIsRated(true);
    ScreenCover::ShowNotify("THANK YOU", "Have a good time with the game :)");
}

void RatePanel::Later() {
    SetActive(false);
}

}  // namespace XLQ::Entry::Settings
