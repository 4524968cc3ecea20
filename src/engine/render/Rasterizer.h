#pragma once

#include "engine/render/DrawList.h"

namespace Engine {

/// Draws a list on the processor, by the rules of a graphics card: corners between pixels, bilinear filtering, and
/// no gap or overlap along a shared edge. SDL's software renderer has none of these, which is why this exists.
///
/// The target is given the list's size.
void Rasterize(const DrawList& list, Image& target);

}  // namespace Engine
