#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/scene/Scenes.h"

/// Base of a component that exists once: `Instance` finds it among the loaded objects, or makes an object named
/// after the class with one on it. It does not keep that object across scene loads; a subclass that must outlast
/// scenes does so itself.
///
///     class XLQServer final : public SceneSingleton<XLQServer> { ... };
///     XLQServer::Instance().RequestLogin(...);
template <class T>
class SceneSingleton : public Engine::Component {
public:
    static T& Instance() {
        if (!Slot()) Slot() = Engine::Scenes::FindComponent<T>();
        if (!Slot()) Slot() = Engine::SceneObject::Create(ClassName())->template AddComponent<T>();
        return *Slot();
    }

    /// Whether the instance is there and alive; this finds nothing and makes nothing.
    static bool Exists() { return static_cast<bool>(Slot()); }
    /// Forgets the instance, so that the next `Instance` looks again.
    static void Reset() { Slot() = nullptr; }

private:
    /// The class name without its namespaces, as the object is named.
    static std::string ClassName() {
        int status = 0;
        const std::unique_ptr<char, void (*)(void*)> full(
            abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status), std::free);
        const std::string name = status == 0 ? full.get() : typeid(T).name();
        return name.substr(name.rfind(':') == std::string::npos ? 0 : name.rfind(':') + 1);
    }

    static Engine::Ref<T>& Slot() {
        static Engine::Ref<T> instance;
        return instance;
    }
};
