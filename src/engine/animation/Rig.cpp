/*
 * Loads rig data through `Content` from below `rigs/`, and throws when an empty handle is
 * dereferenced.
 */
#include "engine/animation/Rig.h"

#include <stdexcept>

#include "engine/content/Content.h"

namespace Engine {

Rig Rig::Load(std::string_view path, const Node* namedAt) {
    Rig rig;
    rig.data = Content::Load<RigData>("rigs/" + std::string(path), namedAt);
    return rig;
}

const RigData& Rig::operator*() const {
    if (!data) throw std::logic_error("No rig has been given");
    return *data;
}

}  // namespace Engine
