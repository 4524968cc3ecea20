#pragma once

#include <string_view>

#include "engine/serial/Codecs.h"

namespace XLQ::Data {

/// The base of every save file's root record. A root record also has a `SERIAL_NAME`, which `SerialName` returns;
/// its nested entries need only that constant and a plain `Serialize` (see Engine::Serial::Members).
class DataObject {
public:
    virtual ~DataObject() = default;

    /// The class name in the file, with namespace.
    virtual std::string_view SerialName() const = 0;
    /// Lists the saved members in the file's order.
    virtual void Serialize(Engine::Serial::Members& members) = 0;
};

}  // namespace XLQ::Data
