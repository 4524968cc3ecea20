/*
 * Compares the serializer's output byte for byte with a stream put together by hand, then feeds
 * the reader incomplete and malformed ones. Bytes, Int, Text and Reference build the pieces
 * without help from the writer, so a mistake shared by reading and writing cannot hide. START and
 * END frame each stream, and Chest is the sample that covers a flag, a date, optional strings, a
 * list and a map of enums.
 */
#include "engine/serial/Stream.h"

#include <gtest/gtest.h>

#include "engine/serial/Codecs.h"

namespace {

using namespace Engine::Serial;
using Engine::DateTime;

// The pieces of a stream, spelled out from the published format rather than taken from the writer.
std::string Bytes(std::initializer_list<int> bytes) {
    // Each int is cut down to its low byte, which is why Int can pass its shifted values without
    // masking them.
    return {bytes.begin(), bytes.end()};
}
std::string Int(int n) {
    return Bytes({n, n >> 8, n >> 16, n >> 24});
}
// The length comes first, seven bits to a byte, with the top bit set when more follow: 200 becomes
// 200, 1. Two bytes are enough up to 16383.
std::string Text(std::string_view text) {
    const int size = static_cast<int>(text.size());
    return (size < 128 ? Bytes({size}) : Bytes({size % 128 + 128, size / 128})).append(text);
}
std::string Reference(int id) {
    return Bytes({9}) + Int(id);
}

// START uses this string, so it has to be defined first: globals in one file are initialised from
// top to bottom.
const std::string OURS(PROGRAM_LIBRARY);
const std::string START = Bytes({0}) + Int(1) + Int(-1) + Int(1) + Int(0) + Bytes({12}) + Int(2) + Text(OURS);
const std::string END = Bytes({11});

// The stream carries the numbers, Open as 0 and Shut as 1, so reordering these changes what saved
// data means.
enum class Lock { Open, Shut };
constexpr std::string_view SerialName(Lock) {
    return "Lock";
}

struct Chest {
    static constexpr std::string_view SERIAL_NAME = "Game.Chest";
    void Serialize(Members& members) {
        // The order here is the order in the stream. A member that was added later may be absent
        // and then keeps the value it had before reading.
        members("full", full)("at", at)("label", label)("owner", owner)("coins", coins).AddedLater("locks", locks);
    }
    bool operator==(const Chest&) const = default;

    bool full = false;
    DateTime at;
    std::optional<std::string> label, owner;
    std::vector<int> coins;
    std::map<int, Lock> locks{{9, Lock::Open}};
};

Chest Read(const std::string& bytes) {
    Chest chest;
    Codec<Chest>::Read(ReadStream(bytes), chest);
    return chest;
}

TEST(Stream, MatchesThePublishedFormatByteForByte) {
    const std::string int32 =
        "[System.Int32, mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089]";
    const std::string generic = "System.Collections.Generic.", arguments = "`2[" + int32 + ",[Lock, " + OURS + "]]";
    const std::string list = generic + "List`1[" + int32 + "]";
    const std::string comparer = generic + "GenericEqualityComparer`1[" + int32 + "]";
    const std::string dictionary = generic + "Dictionary" + arguments, pair = generic + "KeyValuePair" + arguments;

    std::string expected = START;
    expected += Bytes({5}) + Int(1) + Text("Game.Chest") + Int(6);
    expected += Text("full") + Text("at") + Text("label") + Text("owner") + Text("coins") + Text("locks");
    // The count of members, their names and their kinds follow the order of Serialize, so a change
    // there has to be repeated here.
    expected += Bytes({0, 0, 1, 1, 3, 3}) + Bytes({1, 13}) + Text(list) + Text(dictionary) + Int(2);
    // 1 January 2000 is tick 0x08C1220247E44000, and the local kind is the top bit.
    expected += Bytes({1}) + Bytes({0x00, 0x40, 0xE4, 0x47, 0x02, 0x22, 0xC1, 0x88});
    // The label is written in place under id 3, the missing owner as a bare marker. The list and
    // the map are referred to as 4 and 5 and follow after the chest.
    expected += Bytes({6}) + Int(3) + Text("宝") + Bytes({10}) + Reference(4) + Reference(5);
    expected += Bytes({4}) + Int(4) + Text(list) + Int(3) + Text("_items") + Text("_size") + Text("_version");
    expected += Bytes({7, 0, 0}) + Bytes({8, 8, 8}) + Reference(6) + Int(2) + Int(2);
    expected += Bytes({4}) + Int(5) + Text(dictionary) + Int(4);
    expected += Text("Version") + Text("Comparer") + Text("HashSize") + Text("KeyValuePairs") + Bytes({0, 3, 0, 3});
    expected += Bytes({8}) + Text(comparer) + Bytes({8}) + Text(pair + "[]");
    // What the list and the map point to gets the next ids and again waits its turn: 6 for the
    // numbers, 7 for the comparer, 8 for the pairs.
    expected += Int(2) + Reference(7) + Int(2) + Reference(8);
    expected += Bytes({15}) + Int(6) + Int(2) + Bytes({8}) + Int(7) + Int(-7);
    expected += Bytes({4}) + Int(7) + Text(comparer) + Int(0);
    expected += Bytes({7}) + Int(8) + Bytes({0}) + Int(1) + Int(2) + Bytes({3}) + Text(pair);
    // Pairs and enums are values written in place. They draw on the same count as the objects but
    // with a minus sign, from -9 on.
    expected += Bytes({4}) + Int(-9) + Text(pair) + Int(2) + Text("key") + Text("value");
    expected += Bytes({0, 4}) + Bytes({8}) + Text("Lock") + Int(2) + Int(30);
    expected += Bytes({5}) + Int(-10) + Text("Lock") + Int(1) + Text("value__") + Bytes({0, 8}) + Int(2) + Int(1);
    // The second pair repeats no names: it points back to -9 for the pair's layout and to -10 for
    // the enum's.
    expected += Bytes({1}) + Int(-11) + Int(-9) + Int(40) + Bytes({1}) + Int(-12) + Int(-10) + Int(0) + END;

    Chest chest{true, DateTime(2000, 1, 1), "宝", std::nullopt, {7, -7}, {{30, Lock::Shut}, {40, Lock::Open}}};
    EXPECT_EQ(WriteStream(Codec<Chest>::Write(chest)), expected);
    // Reading stops at the end mark, so leftovers behind it do no harm.
    EXPECT_EQ(Read(expected + "bytes of an older, longer stream"), chest);
}

TEST(Stream, OnlyAMemberThatWasAddedLaterMayBeMissing) {
    Chest chest;
    chest.locks.clear();
    Value older = Codec<Chest>::Write(chest);
    // The last child is locks, so reading has to yield the default {9: Open} and not the empty map
    // that was written. The next one to go is coins, which is required.
    older.children.pop_back();
    EXPECT_EQ(Read(WriteStream(older)).locks, Chest().locks);
    older.children.pop_back();
    EXPECT_THROW(Read(WriteStream(older)), ReadError);
}

TEST(Stream, RefusesHostileShapes) {
    // Only the head of an array; its elements are whatever the caller appends.
    const auto array = [](int id, int length) {
        return Bytes({7}) + Int(id) + Bytes({0}) + Int(1) + Int(length) + Bytes({3}) + Text("A");
    };
    std::string nested, chained;
    // Both are 100,000 levels deep. In nested each array directly contains the next, while chained
    // is flat in the bytes and becomes deep only once its references are followed.
    for (int id = 1; id <= 100'000; ++id) {
        nested += array(id, 1);
        chained += array(id, 1) + Reference(id + 1);
    }
    const struct {
        std::string body, complaint;
    } cases[] = {
        {array(1, 0x7fffffff), "exceeds the stream"},
        {array(1, -1), "exceeds the stream"},
        {Bytes({6}) + Int(1) + Bytes({255, 255, 255, 255, 7}), "cut short"},
        {array(1, 1) + Reference(1), "missing or shared"},
        {array(1, 2) + Reference(3) + Reference(3) + array(3, 0), "missing or shared"},
        {nested, "too deeply"},
        {chained, "too deeply"},
        {array(1, 600'000) + std::string(600'000, 10), "too many values"},
        {Bytes({1}) + Int(1) + Int(77), "never described"},
    };
    for (const auto& [body, complaint] : cases) {
        try {
            ReadStream(START + body + END);
            ADD_FAILURE() << "accepted in place of: " << complaint;
        } catch (const ReadError& error) {
            EXPECT_NE(std::string(error.what()).find(complaint), std::string::npos) << error.what();
        }
    }
}

}  // namespace
