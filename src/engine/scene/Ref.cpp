/*
 * Gives tracked objects a slot and a generation, so that a handle can test its target without
 * touching it. Expiry raises the slot's generation, which outdates the ids that carry the old one,
 * then offers the slot for reuse.
 */
#include "engine/scene/Ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Engine {
namespace {

struct Lives {
    std::vector<std::uint32_t> generations{1};  ///< Slot 0 stands for "nothing", and never matches.
    std::vector<std::uint32_t> freeSlots;
};

// Never destroyed, because a static may still hold something tracked when the program ends.
Lives& AllLives() {
    static Lives& lives = *new Lives;
    return lives;
}

}  // namespace

bool LifeId::IsAlive() const {
    return AllLives().generations[slot] == generation;
}

Tracked::Tracked() {
    auto& [generations, freeSlots] = AllLives();
    if (freeSlots.empty()) {
        id.slot = generations.size();
        generations.push_back(1);
    } else {
        id.slot = freeSlots.back();
        freeSlots.pop_back();
    }
    id.generation = generations[id.slot];
}

Tracked::~Tracked() {
    Expire();
}

void Tracked::Expire() {
    // The destructor calls this again after an early expiry; without the check the slot would be
    // freed twice and shared by two objects.
    if (!id.IsAlive()) return;
    ++AllLives().generations[id.slot];
    AllLives().freeSlots.push_back(id.slot);
}

void ThrowDeadRef(const std::type_info& type) {
    // The demangled name is allocated with malloc, hence `free`; it is null on failure.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    throw std::logic_error(std::string("Followed an empty or dead ") + (name ? name.get() : type.name()));
}

}  // namespace Engine
