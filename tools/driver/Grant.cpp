/*
 * Writes progress straight into the game's data managers, with no play behind it. `Run` chooses
 * the kind of grant by its first word, and each kind takes and checks its words before it changes
 * anything. `gear` and `bonus` are tied together through `lastGiven`, so a script has to give a
 * piece before it can add a bonus to it.
 */
#include "Grant.h"

#include <fmt/format.h>

#include <memory>

#include "core/config/ConfigAssetRegistry.h"
#include "data/DataManager.h"
#include "data/items/ItemDatabase.h"
#include "data/resources/PlayerResourceManager.h"
#include "data/story/StoryDataManager.h"
#include "engine/content/EnumNames.h"
#include "menu/gear/GearPlace.h"

namespace Driver::Grant {
namespace {

// Kept from one script line to the next, and shared with the list that went to the bag. Null until
// the first piece is given; a `gear` line with a count of 0 leaves the earlier piece here.
XLQ::Data::GearItem lastGiven;

int TakeWhole(Words& words, std::string_view what) {
    const double number = words.TakeNumber(what);
    const int whole = static_cast<int>(number);
    // Comparing with the converted number catches fractions: 2.5 becomes 2, which differs. Zero
    // passes.
    if (whole != number || whole < 0) throw Failure(fmt::format("{} must be a whole number, not {}", what, number));
    return whole;
}

void Passed(Words& words) {
    const int chapter = TakeWhole(words, "a chapter");
    const int stage = TakeWhole(words, "a stage");
    auto& story = XLQ::Data::DataManager::Instance().StoryDataManager();
    // Stage 3 records stages 1, 2 and 3 in turn; stage 0 records nothing.
    for (int won = 1; won <= stage; ++won) story.RecordStagePoint(chapter, won, 3);
}

void Gear(Words& words) {
    const int id = TakeWhole(words, "a gear id");
    const int level = words.AtEnd() ? 0 : TakeWhole(words, "a level");
    // A count can only follow a level: `gear ID 5 3` gives three pieces at level 5, `gear ID 3`
    // one piece at level 3.
    const int count = words.AtEnd() ? 1 : TakeWhole(words, "a count");
    const auto& items = *ConfigAssetRegistry::ItemDatabase();
    // The lookup can answer with a default design for an id it lacks, so the id that comes back is
    // compared with the one asked for.
    if (items.GetGearTemplateById(id).ItemId() != id) throw Failure(fmt::format("there is no gear {}", id));
    XLQ::Data::GearItems given;
    for (int piece = 0; piece < count; ++piece) {
        // Each piece is an object of its own, so that a later `bonus` changes the last one and not
        // the whole batch.
        auto gear = std::make_shared<XLQ::Data::GearItemData>(id);
        gear->level = level;
        given.push_back(gear);
        lastGiven = gear;
    }
    XLQ::Data::DataManager::Instance().PlayerResourceManager().GainGearItems(given);
}

void Bonus(Words& words) {
    if (!lastGiven) throw Failure("give a piece of gear first");
    const auto stat = Engine::EnumNamed<XLQ::AttributeType>(words.Take("a stat"));
    const auto kind = Engine::EnumNamed<XLQ::ValueType>(words.Take("Specific or Percent"));
    if (!stat || !kind) throw Failure("expected a stat such as Attack and Specific or Percent");
    lastGiven->AddAttributeState({*stat, *kind, static_cast<float>(words.TakeNumber("a value"))});
    // The piece is already in the bag; the bag's file takes the change with its next save.
    auto& stock = XLQ::Data::DataManager::Instance().PlayerResourceManager();
    // Passes the piece's own level and exp, so no new level is asked for.
    stock.ChangeGearLevelData(lastGiven, lastGiven->level, lastGiven->exp);
}

void Asset(Words& words) {
    const int id = TakeWhole(words, "a currency id");
    const int amount = TakeWhole(words, "an amount");
    XLQ::Data::DataManager::Instance().PlayerResourceManager().SetAssetToValue({AssetType::Asset, id, amount});
}

}  // namespace

void Run(Words& words) {
    const std::string what = words.Take("passed, gear, bonus or asset");
    if (what == "passed") return Passed(words);
    if (what == "gear") return Gear(words);
    if (what == "bonus") return Bonus(words);
    if (what == "asset") return Asset(words);
    throw Failure(fmt::format("cannot grant '{}'", what));
}

std::vector<std::string> OwnedGear() {
    // The count is compared as whole text, so `gear 3` does not hold for 13 pieces. It comes as a
    // list of one because that is what the table of conditions takes.
    return {fmt::format("{}", XLQ::Entry::Gear::OwnedGearCount())};
}

}  // namespace Driver::Grant
