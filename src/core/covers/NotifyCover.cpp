/*
 * Shows one message and keeps one action for its OK button; showing another overwrites the texts
 * and the action. The button and the back key both end in `OnOkay`.
 */
#include "core/covers/NotifyCover.h"

#include <utility>

#include "core/input/ApplicationHandler.h"
#include "core/sound/SoundManager.h"
#include "engine/content/Fields.h"
#include "engine/ui/UiText.h"

namespace UI::ScreenCover {

void NotifyCover::Describe(Engine::Fields& fields) {
    fields.Required("txtTittle", txtTittle).Required("txtContent", txtContent);
    fields.Action("OnOkay", this, &NotifyCover::OnOkay);
}

void NotifyCover::ShowNotify(const std::string& tittle, const std::string& content,
                             const std::function<void()>& onOkay) {
    okayAction = onOkay;
    txtTittle->SetText(tittle);
    txtContent->SetText(content);
    Owner().SetActive(true);
    SoundManager::Instance().PlaySfxUI(SfxUI::Click);
    ApplicationHandler::AddBackPressListenner([this] { OnOkay(); }, Owner());
}

void NotifyCover::OnOkay() {
    // Hidden before the action runs, so a notice shown by the action stays visible. A repeated
    // call finds the action already taken and runs nothing.
    Owner().SetActive(false);
    // Taken out first: the action may well show another notice.
    if (const auto action = std::exchange(okayAction, nullptr)) action();
}

}  // namespace UI::ScreenCover
