#include "core/entry/EntryPanel.h"

#include "core/entry/MoviePlayer.h"
#include "engine/content/Fields.h"

using namespace Engine;

namespace XLQ::Entry {

namespace {

constexpr std::string_view MOVIE = "Movie";

}  // namespace

void EntryPanel::Describe(Fields& fields) {
    fields.Required("btnPlayWithAuthentication", btnPlayWithAuthentication);
    fields.Action("OnPlay", this, &EntryPanel::OnPlay).Action("OnSkipVideo", this, &EntryPanel::OnSkipVideo);
}

void EntryPanel::EnablePlayBtn() {
    btnPlayWithAuthentication->SetActive(true);
}

void EntryPanel::SetActive(bool isActive) {
    Owner().SetActive(isActive);
}

void EntryPanel::SetActiveEntryScreen(bool isActive) {
    if (Owner().ChildCount() > 0) Owner().Child(0).SetActive(isActive);
}

Ref<XLQ::UI::MoviePlayer> EntryPanel::MoviePlayer() {
    if (!moviePlayer)
        if (const auto movie = Owner().Find(MOVIE)) moviePlayer = movie->GetComponent<XLQ::UI::MoviePlayer>();
    return moviePlayer;
}

}  // namespace XLQ::Entry
