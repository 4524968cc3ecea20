/*
 * Gives access to the bus, which is an engine system, and closes it: `Dispose` drops the listeners
 * and sets a flag that is not taken back.
 */
#include "core/events/EventDispatcher.h"

#include <stdexcept>

namespace GameEvent {

EventDispatcher& EventDispatcher::Instance() {
    return Engine::GetSystem<EventDispatcher>();
}

void EventDispatcher::Dispose() {
    RemoveAllListeners();
    disposed = true;
}

void EventDispatcher::ThrowIfDisposed() const {
    if (disposed) throw std::logic_error("Cannot dispatch and event when disposed! ");
}

}  // namespace GameEvent
