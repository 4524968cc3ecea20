#pragma once

#include "engine/scene/Component.h"

namespace XLQ::Entry {

/// Sits in the scene "Main" and brings the menu back each time that scene loads. On the very first run the intro
/// movie has just ended and story stage 1-1 is about to start, so it only notes that the movie has been seen.
///
/// When the scene is loaded without the title before it, as a developer may, it makes the menu root itself.
class EnableMenuPanel final : public Engine::Component {
private:
    void OnStarted() override;
};

}  // namespace XLQ::Entry
