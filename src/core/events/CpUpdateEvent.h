#pragma once

#include "core/events/IGameEvent.h"

/// The combat power of a hero may have changed.
class CpUpdateEvent : public GameEvent::Contracts::IGameEvent {
public:
    explicit CpUpdateEvent(int heroId) : heroId(heroId) {}

    int HeroId() const { return heroId; }

private:
    int heroId;
};
