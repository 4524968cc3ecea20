#include "stage/loot/LootItem.h"

#include <cmath>
#include <numbers>

#include "combat/text/CombatTextLog.h"
#include "core/config/ConfigAssetRegistry.h"
#include "core/pooling/ObjectPooler.h"
#include "data/items/ItemDatabase.h"
#include "engine/content/Fields.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Random.h"
#include "engine/render/SpriteView.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "stage/GameplayTemplates.h"

namespace XLQ::Gameplay {

void LootItem::Describe(Engine::Fields& fields) {
    SegmentItem::Describe(fields);
    fields("impactFxItem", impactFxItem)("impactFxGold", impactFxGold)("boder", boder)(
        "lootItemVisual", lootItemVisual)("glow", glow)("assetStruct", assetStruct);
    fields("popSpeed", popSpeed)("spreadSpeed", spreadSpeed)("gravity", gravity)("hoverHeight", hoverHeight)(
        "bobHeight", bobHeight)("bobPeriod", bobPeriod)("whatIsGround", whatIsGround);
}

void LootItem::OnCreated() {
    SegmentItem::OnCreated();
    // A pooled copy serves stack after stack: each starts from the look as authored.
    if (glow) glowColor = glow->GetColor();
    if (lootItemVisual) visualRest = lootItemVisual->GetTransform().LocalPosition();
    ShowAsset();
}

void LootItem::Init(const Data::AssetStruct& asset, Engine::Vec2 position, int initValue) {
    SetValue(initValue);
    GetTransform().SetPosition(position);
    if (boder) boder->SetEnabled(false);
    CancelCalls(ENABLE_BODER);
    CallLater(ENABLE_BODER, BODER_DELAY, [this] { EnableBoder(); });
    assetStruct = asset.GetClone();
    isHopping = true;
    // Switched off and on, so that a copy that was still lying about starts its hop afresh. A new copy is made
    // then, and learns its authored look before it shows the stack.
    Owner().SetActive(false);
    Owner().SetActive(true);
    ShowAsset();
}

void LootItem::EnableBoder() {
    if (boder) boder->SetEnabled(true);
}

std::optional<Data::AssetStruct> LootItem::GetLootItem() const {
    return assetStruct ? std::optional(assetStruct->GetClone()) : std::nullopt;
}

void LootItem::ShowAsset() {
    if (!assetStruct) return;
    const auto* database = ConfigAssetRegistry::ItemDatabase();
    if (!database) return;
    if (lootItemVisual) lootItemVisual->SetSprite(database->GetItemTemplate(*assetStruct).ItemIcon());
    if (!glow) return;
    Engine::Color color = glowColor;
    if (assetStruct->AssetType() == AssetType::Gear) {
        color = database->GetColorGearByTier(static_cast<Data::GearTier>(assetStruct->AssetId() / 1000));
        color.a = glowColor.a;
    }
    glow->SetColor(color);
}

void LootItem::OnEnabled() {
    StartRoutine(Hop());
}

Engine::Routine LootItem::Hop() {
    auto& transform = GetTransform();
    if (lootItemVisual) lootItemVisual->GetTransform().SetLocalPosition(visualRest);
    if (isHopping) {
        isHopping = false;
        Engine::Vec2 velocity(Engine::Random::Cosmetic().Range(-spreadSpeed, spreadSpeed), popSpeed);
        const float lowest = transform.Position().y - LOWEST_FALL;
        for (;;) {
            co_await Engine::NextFrame();
            const float dt = Engine::Time::Delta();
            const Engine::Vec2 from = transform.Position();
            if (from.y < lowest) {
                // It fell where nothing stops it: nobody can reach it, so it goes back to the pool.
                Owner().SetActive(false);
                co_return;
            }
            const Engine::Vec2 step = velocity * dt;
            velocity.y -= gravity * dt;
            // Only on the way down does it look for the ground, so that it can rise out of a ledge's edge.
            if (step.y < 0) {
                if (const auto ground = Engine::Physics::Raycast(from, {0, -1}, hoverHeight - step.y, whatIsGround)) {
                    transform.SetPosition({from.x + step.x, ground->point.y + hoverHeight});
                    break;
                }
            }
            transform.SetPosition(from + step);
        }
    }
    // Floating where it settled, bobbing gently.
    if (!lootItemVisual) co_return;
    auto& visual = lootItemVisual->GetTransform();
    float time = 0;
    for (;;) {
        visual.SetLocalPosition(
            visualRest + Engine::Vec2(0, bobHeight * std::sin(2 * std::numbers::pi_v<float> * time / bobPeriod)));
        co_await Engine::NextFrame();
        time += Engine::Time::Delta();
    }
}

void LootItem::OnImpact() {
    if (!Owner().IsActive()) return;
    const Engine::Vec2 at = GetTransform().Position();
    SegmentItem::OnImpact();
    const bool isGold = assetStruct && assetStruct->AssetType() == AssetType::Asset &&
                        assetStruct->AssetId() == ResourceConfig::GOLD_ID;
    auto& pool = Common::Pooling::ObjectPooler::Instance();
    pool.Show(isGold ? impactFxGold : impactFxItem, at);
    if (!assetStruct) return;
    const auto* templates = ConfigAssetRegistry::GameplayTemplates();
    if (const auto text = templates ? templates->GetTextLogInstance() : nullptr)
        if (const auto log = text->GetComponent<Combat::CombatTextLog>()) log->LogLoot(assetStruct->Value(), at);
}

}  // namespace XLQ::Gameplay
