/*
 * Turns scalars and strings into single values and back, and gives lists and dictionaries the
 * object layout they have in a stream. The Collections functions know only that layout: the vector
 * and map templates in Codecs.h convert the elements and call them for the shell around these.
 */
#include "engine/serial/Codecs.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/serial/Stream.h"

namespace Engine::Serial {
namespace {

constexpr std::string_view SYSTEM_LIBRARY =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

// A moment keeps its ticks in the low 62 bits and its kind in the top two.
constexpr std::uint64_t TICK_BITS = (1ULL << 62) - 1;
// Kind 2 sets bit 63, so a moment with this kind is a negative number once stored.
constexpr std::uint64_t LOCAL_KIND = 2ULL << 62;

}  // namespace

Value Codec<bool>::Write(bool flag) {
    return {.type = Declared(), .number = flag};
}

void Codec<bool>::Read(const Value& value, bool& flag) {
    value.Expect(Declared());
    flag = value.number != 0;
}

Value Codec<int>::Write(int number) {
    return {.type = Declared(), .number = number};
}

void Codec<int>::Read(const Value& value, int& number) {
    value.Expect(Declared());
    number = static_cast<int>(value.number);
}

Value Codec<float>::Write(float number) {
    // The bit pattern travels as a sign-extended 32-bit integer: 1.0f becomes 1065353216. The
    // stream reader delivers the same form.
    return {.type = Declared(), .number = std::bit_cast<std::int32_t>(number)};
}

void Codec<float>::Read(const Value& value, float& number) {
    value.Expect(Declared());
    number = std::bit_cast<float>(static_cast<std::int32_t>(value.number));
    if (!std::isfinite(number)) value.Reject("is not a finite number");
}

Value Codec<DateTime>::Write(DateTime moment) {
    // Moments before year 1 become tick 0. The largest count, about 3.16e18, stays under 2^62 and
    // so leaves the kind bits free.
    const auto ticks = std::clamp(moment.SinceYearOne(), DateTime::Ticks::zero(), DateTime::MAX_TICKS).count();
    // Tick 0 is stored as plain zero, without a kind, while tick 1 becomes 0x8000000000000001.
    const std::uint64_t bits = ticks == 0 ? 0 : static_cast<std::uint64_t>(ticks) | LOCAL_KIND;
    return {.type = Declared(), .number = static_cast<std::int64_t>(bits)};
}

void Codec<DateTime>::Read(const Value& value, DateTime& moment) {
    value.Expect(Declared());
    const DateTime::Ticks ticks(static_cast<std::uint64_t>(value.number) & TICK_BITS);
    // Masked to 62 bits, the count cannot be negative, so only the upper end needs a check.
    if (ticks > DateTime::MAX_TICKS) value.Reject("lies beyond the calendar");
    moment = DateTime(ticks);
}

Value Codec<std::string>::Write(const std::string& text) {
    // The value only views the characters, so the string must stay alive and unchanged until the
    // stream is written.
    return {.type = Declared(), .text = text};
}

void Codec<std::string>::Read(const Value& value, std::string& text) {
    // A null carries no type from the reader, so it skips the check and comes out as an empty
    // text.
    if (!value.isNull) value.Expect(Declared());
    text = value.text;
}

Value Codec<std::optional<std::string>>::Write(const std::optional<std::string>& text) {
    return text ? Codec<std::string>::Write(*text) : Value{.type = Declared(), .isNull = true};
}

void Codec<std::optional<std::string>>::Read(const Value& value, std::optional<std::string>& text) {
    if (value.isNull)
        text.reset();
    else
        Codec<std::string>::Read(value, text.emplace());
}

namespace Collections {

// For int and string the name ends in 2[[System.Int32, library],[System.String, library]]: later
// arguments close the bracket before them and open their own.
std::string Name(std::string_view generic, std::initializer_list<Type> arguments) {
    std::string name = "System.Collections.Generic.";
    name.append(generic).append("`").append(std::to_string(arguments.size()));
    const char* opening = "[[";
    for (const Type& argument : arguments) {
        name.append(opening).append(argument.name).append(", ");
        name.append(argument.isSystem ? SYSTEM_LIBRARY : PROGRAM_LIBRARY);
        opening = "],[";
    }
    return name + "]]";
}

Value MakeList(Type list, Value items) {
    const int size = static_cast<int>(items.children.size());
    Value object{list};
    object.Add("_items", std::move(items));
    object.Add("_size", Codec<int>::Write(size));
    object.Add("_version", Codec<int>::Write(size));
    return object;
}

std::span<const Value> ListItems(const Value& list) {
    const std::span<const Value> capacity = list.Get("_items").Elements();
    int size = 0;
    Codec<int>::Read(list.Get("_size"), size);
    // Spare capacity is allowed: four items with a size of 3 yield the first three. The check must
    // come before first(), which needs a count within the span.
    if (size < 0 || size > std::ssize(capacity)) list.Reject("has a size that its items do not fill");
    return capacity.first(static_cast<std::size_t>(size));
}

Value MakeDictionary(Type dictionary, std::string_view comparer, Value pairs) {
    const int size = static_cast<int>(pairs.children.size());
    Value object{dictionary};
    object.Add("Version", Codec<int>::Write(size));
    object.Add("Comparer", Value{Type{.name = comparer, .isSystem = true}});
    object.Add("HashSize", Codec<int>::Write(size));
    object.Add("KeyValuePairs", std::move(pairs));
    return object;
}

std::span<const Value> DictionaryPairs(const Value& dictionary) {
    // Reading uses the pairs alone; the other members are there only for the layout.
    return dictionary.Get("KeyValuePairs").Elements();
}

}  // namespace Collections
}  // namespace Engine::Serial
