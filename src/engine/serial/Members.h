#pragma once

#include <concepts>
#include <string_view>

#include "engine/serial/Value.h"

namespace Engine::Serial {

/// How a C++ type is stored; see Codecs.h for the types that can be.
template <class T>
struct Codec;

/// A record's one list of saved members, which both writes and reads it:
///
///     struct Chest {
///         static constexpr std::string_view SERIAL_NAME = "Game.Chest";
///         void Serialize(Engine::Serial::Members& members) {
///             members("coins", coins)("lock", lock).AddedLater("openedAt", openedAt);
///         }
///         ...
///     };
///
/// A member is a bool, int, float, DateTime, string, optional string, enum, record, shared_ptr to a record (never
/// null), or a vector or map of these. An enum gives its name through a function in its own namespace:
///
///     constexpr std::string_view SerialName(Lock) { return "Game.Lock"; }
class Members {
public:
    static Members WritingTo(Value& object) { return {&object, nullptr}; }
    static Members ReadingFrom(const Value& object) { return {nullptr, &object}; }

    /// A member that every file has.
    template <class T>
    Members& operator()(std::string_view name, T& member) {
        if (target)
            target->Add(name, Codec<T>::Write(member));
        else
            Codec<T>::Read(source->Get(name), member);
        return *this;
    }

    /// A member that older files lack; it then keeps the value its constructor gave it.
    template <class T>
    Members& AddedLater(std::string_view name, T& member) {
        return target || source->Find(name) ? (*this)(name, member) : *this;
    }

private:
    Members(Value* target, const Value* source) : target(target), source(source) {}

    Value* target;
    const Value* source;
};

template <class T>
concept Record = requires(T record, Members& members) {
    { T::SERIAL_NAME } -> std::convertible_to<std::string_view>;
    record.Serialize(members);
};

}  // namespace Engine::Serial
