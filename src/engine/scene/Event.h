#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Ref.h"

namespace Engine {

/// A callback with an owner. It does nothing when empty or once its owner is destroyed.
template <class... Args>
class Handler {
public:
    Handler() = default;

    /// Two handlers made from the same target and method are equal.
    template <std::derived_from<Tracked> Target, class Method>
    requires std::is_member_function_pointer_v<Method> Handler(Target* target, Method method)
        : owner(static_cast<const Tracked*>(target)->Id()),
          call([target, method](Args... args) { (target->*method)(args...); }) {
        static_assert(sizeof method <= sizeof methodBytes);
        std::memcpy(methodBytes.data(), &method, sizeof method);
    }

    Handler(const Tracked* owner, std::function<void(Args...)> call) : owner(owner->Id()), call(std::move(call)) {}

    explicit operator bool() const { return owner.IsAlive(); }
    void operator()(Args... args) const {
        if (*this) call(args...);
    }

    LifeId Owner() const { return owner; }
    friend bool operator==(const Handler& a, const Handler& b) {
        return a.owner == b.owner && a.methodBytes == b.methodBytes && a.methodBytes != MethodBytes{};
    }

private:
    using MethodBytes = std::array<char, 2 * sizeof(void*)>;

    LifeId owner;
    MethodBytes methodBytes{};
    std::function<void(Args...)> call;
};

/// The multicast type. Handlers run in subscription order over a snapshot, so they may add and remove handlers or
/// destroy the event; one whose owner is destroyed is skipped. An exception from a handler ends the raise.
template <class... Args>
class Event {
public:
    void Add(Handler<Args...> handler) { Edit().push_back(std::move(handler)); }

    /// `Add(this, &Hud::OnGameOver)` or `Add(this, [this] { ... })`.
    template <class Target, class Callable>
    void Add(Target* owner, Callable callable) {
        Add(Handler<Args...>(owner, std::move(callable)));
    }

    /// Removes the latest equal handler, if there is one.
    void Remove(const Handler<Args...>& handler) {
        auto& list = Edit();
        if (auto found = std::find(list.rbegin(), list.rend(), handler); found != list.rend())
            list.erase(std::next(found).base());
    }

    template <class Target, class Method>
    void Remove(Target* target, Method method) {
        Remove(Handler<Args...>(target, method));
    }

    void RemoveAll(const Tracked* owner) {
        std::erase_if(Edit(), [&](const auto& handler) { return handler.Owner() == owner->Id(); });
    }

    void Clear() { handlers.reset(); }

    bool IsEmpty() const {
        return !handlers || std::none_of(handlers->begin(), handlers->end(), [](auto& h) { return bool(h); });
    }

    void Raise(Args... args) const {
        if (const auto snapshot = handlers)
            for (const auto& handler : *snapshot) handler(args...);
    }

private:
    using List = std::vector<Handler<Args...>>;

    /// Copies the list only while a raise is walking it, so raising never allocates.
    List& Edit() {
        if (!handlers)
            handlers = std::make_shared<List>();
        else if (handlers.use_count() > 1)
            handlers = std::make_shared<List>(*handlers);
        std::erase_if(*handlers, [](const auto& handler) { return !handler; });
        return *handlers;
    }

    std::shared_ptr<List> handlers;
};

}  // namespace Engine
