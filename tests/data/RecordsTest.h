/*
 * Gives record tests short access to the data hub, the save links and a clock that can be set to a
 * chosen moment.
 */
#pragma once

#include "core/config/ConfigAssetRegistry.h"
#include "core/util/TimeHelper.h"
#include "data/DataManager.h"
#include "data/save/DataLinks.h"
#include "support/EngineTest.h"

/// A player who starts with no save files.
class RecordsTest : public EngineTest {
protected:
    static XLQ::Data::DataManager& Hub() { return XLQ::Data::DataManager::Instance(); }
    static XLQ::Data::DataLinks& Links() { return Engine::GetSystem<XLQ::Data::DataLinks>(); }
    // Advance takes a span, hence the subtraction.
    static void SetClock(Engine::DateTime moment) { Engine::Clock::Advance(moment - TimeHelper::Now()); }
};
