/*
 * Converts a gear stat to and from its stored forms: named members in saves, and a list of three
 * in authored content. The list is read by position, so stat, value type and value must come in
 * that order.
 */
#include "data/stats/AttributeStat.h"

#include "engine/content/Fields.h"
#include "engine/serial/Codecs.h"

namespace XLQ {

void AttributeStat::Serialize(Engine::Serial::Members& members) {
    members("attributeType", attributeType)("valueType", valueType)("value", value);
}

AttributeStat AttributeStat::FromContent(const Engine::Node& node) {
    using Engine::Fields;
    if (!node.IsList() || node.Items().size() != 3)
        node.Fail("expected [stat, value type, value], such as [Attack, Specific, 12]");
    const auto items = node.Items();
    return {Fields::Parse<AttributeType>(items[0]), Fields::Parse<ValueType>(items[1]), Fields::Parse<float>(items[2])};
}

}  // namespace XLQ
