#pragma once

#include <any>
#include <typeindex>
#include <unordered_map>

#include "core/events/IGameEvent.h"
#include "engine/scene/System.h"

namespace GameEvent {

/// The bus that carries notices between parts of the game that do not know each other. It lasts for the whole run,
/// outliving every scene object, and a listener that is destroyed needs no removal.
///
///     EventDispatcher::Instance().AddListener<SignOutEvent>(this, &Menu::OnSignOut);  // takes a const SignOutEvent&
///     EventDispatcher::Instance().Dispatch(SignOutEvent{});
class EventDispatcher final : public Engine::System {
public:
    static EventDispatcher& Instance();

    /// `callable` is a method of `owner`, or a lambda that lasts as long as `owner`. Adding twice means running twice.
    template <class TEvent, class Owner, class Callable>
    void AddListener(Owner* owner, Callable callable) {
        if (disposed) return;
        auto& handlers = applicationEventHandlers.try_emplace(typeid(TEvent), Handlers<TEvent>()).first->second;
        std::any_cast<Handlers<TEvent>&>(handlers).Add(
            Contracts::GameEventHandlerDelegate<TEvent>(owner, std::move(callable)));
    }

    /// Takes back the latest registration of that method, if there is one.
    template <class TEvent, class Owner, class Method>
    void RemoveListener(Owner* owner, Method method) {
        if (auto* handlers = Find<TEvent>()) handlers->Remove(owner, method);
    }

    /// Runs the listeners of exactly this class, as they stand now, in the order they were added. What one of them
    /// throws ends the dispatch and reaches the caller.
    template <std::derived_from<Contracts::IGameEvent> TEvent>
    void Dispatch(const TEvent& event) {
        ThrowIfDisposed();
        if (auto* handlers = Find<TEvent>()) handlers->Raise(event);
    }

    void RemoveAllListeners() { applicationEventHandlers.clear(); }

    /// Closes the bus for the rest of the run: new listeners are ignored and a dispatch throws.
    void Dispose();
    bool Disposed() const { return disposed; }

private:
    template <class TEvent>
    using Handlers = Engine::Event<const TEvent&>;

    template <class TEvent>
    Handlers<TEvent>* Find() {
        const auto found = applicationEventHandlers.find(typeid(TEvent));
        return found == applicationEventHandlers.end() ? nullptr : std::any_cast<Handlers<TEvent>>(&found->second);
    }

    void ThrowIfDisposed() const;

    std::unordered_map<std::type_index, std::any> applicationEventHandlers;
    bool disposed = false;
};

}  // namespace GameEvent
