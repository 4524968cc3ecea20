/*
 * Reads a pool item from content in either form: a map is filled through the described fields, and
 * anything else is taken as the template alone, leaving `initAmount` at 1.
 */
#include "core/pooling/ObjectPoolItem.h"

#include "engine/content/Fields.h"

namespace XLQ::Common::Pooling {

ObjectPoolItem ObjectPoolItem::FromContent(const Engine::Node& node) {
    ObjectPoolItem item;
    if (node.IsMap())
        Engine::Fields::Fill(item, node);
    else
        item.poolItem = Engine::Template::FromContent(node);
    return item;
}

void ObjectPoolItem::Describe(Engine::Fields& fields) {
    fields("poolItem", poolItem)("initAmount", initAmount).Check(initAmount >= 0, "initAmount", "cannot be negative");
}

}  // namespace XLQ::Common::Pooling
