#pragma once

#include "engine/render/PackedPages.h"
#include "engine/render/Sprite.h"

namespace Engine {

/// The texels to sample for a sprite that is shown `pixels` large. As a rule they are the sprite's own. Filtering
/// reads only two texels across, though, so an icon shown much smaller than it was baked would turn ragged: for that,
/// an averaged copy is made once and kept.
PackedPages::Place TexelsFor(Sprite sprite, Vec2 pixels);

}  // namespace Engine
