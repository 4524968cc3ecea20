/*
 * Maps C++ types to value trees at compile time. Codecs of records and containers call the codecs
 * of their members and elements, so one call on the outermost record walks everything below it.
 * Declared supplies the type that Write puts on a value and that Read expects to find there.
 * Records do their part through Serialize, with Members deciding the direction, while the fixed
 * layout of collections comes from the functions in Codecs.cpp.
 */
#pragma once

#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/serial/DateTime.h"
#include "engine/serial/Members.h"

/// The stored form of every type that a member may have. Each codec gives its declared type, writes a value and
/// reads one back. Since the C++ type chooses the codec, a stream never decides what is created.
namespace Engine::Serial {

template <>
struct Codec<bool> {
    static Type Declared() { return {Kind::Bool, "System.Boolean", true}; }
    static Value Write(bool flag);
    static void Read(const Value& value, bool& flag);
};

template <>
struct Codec<int> {
    static Type Declared() { return {Kind::Int, "System.Int32", true}; }
    static Value Write(int number);
    static void Read(const Value& value, int& number);
};

template <>
struct Codec<float> {
    static Type Declared() { return {Kind::Float, "System.Single", true}; }
    static Value Write(float number);
    static void Read(const Value& value, float& number);
};

template <>
struct Codec<DateTime> {
    static Type Declared() { return {Kind::Moment, "System.DateTime", true}; }
    static Value Write(DateTime moment);
    static void Read(const Value& value, DateTime& moment);
};

template <>
struct Codec<std::string> {
    static Type Declared() { return {Kind::String, "System.String", true}; }
    static Value Write(const std::string& text);
    static void Read(const Value& value, std::string& text);
};

template <>
struct Codec<std::optional<std::string>> {
    // Sharing the string's type lets a member change between string and optional string without
    // changing its declared type in the file. Only the optional keeps null apart from an empty
    // text.
    static Type Declared() { return Codec<std::string>::Declared(); }
    static Value Write(const std::optional<std::string>& text);
    static void Read(const Value& value, std::optional<std::string>& text);
};

template <class T>
requires std::is_enum_v<T>
struct Codec<T> {
    // The value T{} serves only to find the SerialName overload in the enum's namespace. Being a
    // value type, the enum is written inside its holder and not by reference.
    static Type Declared() { return {.name = SerialName(T{}), .isValueType = true}; }

    static Value Write(T choice) {
        Value object{Declared()};
        // The enumerator's number is what the file keeps, so renumbering an enum changes the
        // meaning of existing saves.
        object.Add("value__", Codec<int>::Write(static_cast<int>(choice)));
        return object;
    }

    static void Read(const Value& value, T& choice) {
        value.Expect(Declared());
        int number = 0;
        Codec<int>::Read(value.Get("value__"), number);
        choice = static_cast<T>(number);
    }
};

template <Record T>
struct Codec<T> {
    static Type Declared() { return {.name = T::SERIAL_NAME}; }

    // The record is not const because the same Serialize function also fills it when reading.
    static Value Write(T& record) {
        Value object{Declared()};
        Members members = Members::WritingTo(object);
        record.Serialize(members);
        return object;
    }

    static void Read(const Value& value, T& record) {
        value.Expect(Declared());
        Members members = Members::ReadingFrom(value);
        record.Serialize(members);
    }
};

template <class T>
struct Codec<std::shared_ptr<T>> {
    // The pointer leaves no trace in the stream. Two pointers to one record are written as two
    // objects and come back as separate records, and the pointers must not form a cycle, since
    // Write follows each of them.
    static Type Declared() { return Codec<T>::Declared(); }

    static Value Write(const std::shared_ptr<T>& record) {
        if (!record) throw std::invalid_argument("Cannot save an absent " + std::string(Declared().name));
        return Codec<T>::Write(*record);
    }

    static void Read(const Value& value, std::shared_ptr<T>& record) {
        // A fresh record starts from its constructor's values, which members marked AddedLater
        // keep if the file lacks them. Other holders of the old record do not see the change.
        record = std::make_shared<T>();
        Codec<T>::Read(value, *record);
    }
};

/// The standard stored forms of the generic collections.
namespace Collections {

/// The full name of a generic collection class with its type arguments.
std::string Name(std::string_view generic, std::initializer_list<Type> arguments);

// The items must be an array value, as its number of children becomes the list's size.
Value MakeList(Type list, Value items);
std::span<const Value> ListItems(const Value& list);
Value MakeDictionary(Type dictionary, std::string_view comparer, Value pairs);
std::span<const Value> DictionaryPairs(const Value& dictionary);

}  // namespace Collections

template <class T>
struct Codec<std::vector<T>> {
    static Type Declared() {
        // A Type only views its name, so the built string is static: it has to outlive every value
        // that carries it.
        static const std::string name = Collections::Name("List", {Codec<T>::Declared()});
        return {.name = name, .isSystem = true};
    }

    static Value Write(std::vector<T>& list) {
        // An array value carries the type of its elements, not a type of its own.
        Value items{.type = Codec<T>::Declared(), .isArray = true};
        for (T& item : list) items.children.push_back(Codec<T>::Write(item));
        return Collections::MakeList(Declared(), std::move(items));
    }

    static void Read(const Value& value, std::vector<T>& list) {
        value.Expect(Declared());
        // Old items go first, so each new one is read into a freshly constructed T. If an item is
        // refused, the items read before it stay in the list.
        list.clear();
        for (const Value& item : Collections::ListItems(value)) Codec<T>::Read(item, list.emplace_back());
    }
};

template <class Key, class T>
struct Codec<std::map<Key, T>> {
    static Type Declared() {
        static const std::string name = Collections::Name("Dictionary", {Codec<Key>::Declared(), Codec<T>::Declared()});
        return {.name = name, .isSystem = true};
    }

    static Value Write(std::map<Key, T>& dictionary) {
        // The name depends on the key type alone, and is static for the same reason as the one in
        // Declared.
        static const std::string comparer = Collections::Name(
            std::is_enum_v<Key> ? "EnumEqualityComparer" : "GenericEqualityComparer", {Codec<Key>::Declared()});
        Value pairs{.type = Pair(), .isArray = true};
        for (auto& [key, entry] : dictionary) {
            Value& pair = pairs.children.emplace_back(Value{Pair()});
            // Keys in a map are const, so Key needs a codec whose Write takes a value or a const
            // reference, as those of scalars, strings and enums do.
            pair.Add("key", Codec<Key>::Write(key));
            pair.Add("value", Codec<T>::Write(entry));
        }
        return Collections::MakeDictionary(Declared(), comparer, std::move(pairs));
    }

    static void Read(const Value& value, std::map<Key, T>& dictionary) {
        value.Expect(Declared());
        dictionary.clear();
        for (const Value& pair : Collections::DictionaryPairs(value)) {
            pair.Expect(Pair());
            Key key{};
            Codec<Key>::Read(pair.Get("key"), key);
            // The entry is created first and its value read in place. With keys 1, 2, 1 the third
            // pair finds its key taken and is refused before it can overwrite the first.
            const auto [entry, isNew] = dictionary.try_emplace(key);
            if (!isNew) value.Reject("holds a key twice");
            Codec<T>::Read(pair.Get("value"), entry->second);
        }
    }

private:
    // As a value type, each pair is written whole inside the array, with no reference to follow.
    static Type Pair() {
        static const std::string name =
            Collections::Name("KeyValuePair", {Codec<Key>::Declared(), Codec<T>::Declared()});
        return {.name = name, .isSystem = true, .isValueType = true};
    }
};

}  // namespace Engine::Serial
