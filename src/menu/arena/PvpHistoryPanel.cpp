/*
 * Asks the server for past battles when the panel is enabled and writes the answer into rows that
 * the layout already holds. OnEnabled sends the request, OnGetHistory checks and parses the
 * answer, and each row's Show splits and sets its texts. No row is created here, so the row count
 * caps how many battles appear.
 */
#include "menu/arena/PvpHistoryPanel.h"

#include <nlohmann/json.hpp>

#include "engine/content/Fields.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiText.h"
#include "online/XLQServer.h"
#include "online/arena/ArenaRows.h"

namespace XLQ::Entry::Arena {

void HistoryPvpElement::Describe(Engine::Fields& fields) {
    fields.Required("txtNameOppent", txtNameOppent).Required("txtStatus", txtStatus);
    fields.Required("txtTime", txtTime).Required("txtScoreBonus", txtScoreBonus)("wonLook", wonLook);
}

void HistoryPvpElement::Show(const std::string& name, const std::string& status, const std::string& score) {
    // Splits at the first mark: "Rex^01/02/24" gives the name "Rex" and the date "01/02/24".
    // Without a mark the whole string is the name and the date is a placeholder.
    const auto mark = name.find('^');
    txtNameOppent->SetText(mark == std::string::npos ? name : name.substr(0, mark));
    txtTime->SetText(mark == std::string::npos ? "00/00/00" : name.substr(mark + 1));
    txtStatus->SetText(status);
    txtScoreBonus->SetText(score);
    if (wonLook) wonLook->SetActive(status == "win");
}

void PvpHistoryPanel::Describe(Engine::Fields& fields) {
    fields.Required("listElement", listElement)("contentTf", contentTf)("emptyNote", emptyNote);
}

void PvpHistoryPanel::OnEnabled() {
    // Until the answer comes, the note follows the rows left from the last showing.
    if (emptyNote) {
        const bool anyShown = std::ranges::any_of(listElement, [](const auto& row) { return row->Owner().IsActive(); });
        emptyNote->SetActive(!anyShown);
    }
    const Engine::Ref<PvpHistoryPanel> self(this);
    XLQServer::Instance().GetPVPHistory([self](const nlohmann::json& data) {
        if (self) self->OnGetHistory(data);
    });
}

void PvpHistoryPanel::OnGetHistory(const nlohmann::json& data) {
    if (!data.value("result", false))
        return Engine::Log::Info("[History] {}", data.contains("message") ? data["message"].dump() : "");
    if (!data.value("hashistory", false) || !data.contains("history"))
        return Engine::Log::Info("[History] List data is empty");
    const auto history = Online::MatchInfo::ListFromJson(data["history"]);
    // With 10 rows and 3 battles, rows 0 to 2 are filled and the other 7 hidden; an 11th battle
    // would be dropped.
    for (std::size_t i = 0; i < listElement.size(); ++i) {
        auto& row = *listElement[i];
        row.Owner().SetActive(i < history.size());
        if (i < history.size()) row.Show(history[i].competitor, history[i].result, std::to_string(history[i].score));
    }
    if (emptyNote) emptyNote->SetActive(history.empty());
}

}  // namespace XLQ::Entry::Arena
