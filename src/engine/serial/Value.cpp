/*
 * Looks up, appends and checks the nodes of a value tree. Find answers a missing member with null,
 * while Get, Expect and Elements throw through Reject, so their callers need no test of their own.
 */
#include "engine/serial/Value.h"

#include <algorithm>
#include <string>

namespace Engine::Serial {

const Value* Value::Find(std::string_view member) const {
    const auto found = std::ranges::find(children, member, &Value::name);
    return found == children.end() ? nullptr : &*found;
}

const Value& Value::Get(std::string_view member) const {
    const Value* found = Find(member);
    if (!found) Reject("lacks the member " + std::string(member));
    return *found;
}

void Value::Add(std::string_view member, Value value) {
    value.name = member;
    children.push_back(std::move(value));
}

void Value::Expect(const Type& expected) const {
    // Type names are compared only for objects; for the other kinds the kind alone decides.
    const bool sameClass = expected.kind != Kind::Object || type.name == expected.name;
    if (isNull || isArray || type.kind != expected.kind || !sameClass) Reject("is not a " + std::string(expected.name));
}

const std::vector<Value>& Value::Elements() const {
    if (!isArray) Reject("is not an array");
    return children;
}

void Value::Reject(std::string_view reason) const {
    throw ReadError(std::string(name.empty() ? "an entry" : name) + " " + std::string(reason));
}

}  // namespace Engine::Serial
