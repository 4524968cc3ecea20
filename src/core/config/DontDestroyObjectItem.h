#pragma once

#include "core/pooling/ObjectPooler.h"
#include "engine/content/Fields.h"

/// Names the widgets that screens borrow from the pool that outlasts scenes.
class DontDestroyObjectItem {
public:
    void Describe(Engine::Fields& fields) { fields.Required("assetSlotViewItem", assetSlotViewItem); }

    /// An item slot without a parent. Give it back with `ObjectPooler::PushDontDestroyObjectItem`.
    Engine::Ref<Engine::SceneObject> GetAssetSlotItem() const {
        return XLQ::Common::Pooling::ObjectPooler::Instance().GetDontDestroyPooledObject(assetSlotViewItem);
    }

private:
    XLQ::Common::Pooling::ObjectPoolItem assetSlotViewItem;
};
