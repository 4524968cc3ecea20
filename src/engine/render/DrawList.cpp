#include "engine/render/DrawList.h"

#include <algorithm>
#include <limits>

namespace Engine {
namespace {

/// The pixels that a batch's triangles may touch, with a pixel of margin for the edges that filtering softens.
Rect BoundsOf(const DrawList& list, const DrawList::Batch& batch) {
    Vec2 min(std::numeric_limits<float>::max()), max(std::numeric_limits<float>::lowest());
    for (int corner = batch.firstCorner; corner < batch.firstCorner + batch.cornerCount; ++corner) {
        const Vec2 point(list.corners[corner].x, list.corners[corner].y);
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    const Rect clip = batch.clip.ToRect();
    return {glm::max(min - 1.f, clip.min), glm::min(max + 1.f, clip.max)};
}

bool Touch(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

}  // namespace

void DrawList::MergeBatches() {
    // Each batch goes into the latest merged batch of its texture and clip, unless a part of a later merged batch
    // touches it: then it starts a new one. Parts keep their own bounds, since the union of a merged batch's parts
    // would mostly be empty space between them.
    mergedBatches.clear();
    mergedParts.clear();
    destination.clear();
    for (const Batch& batch : batches) {
        const Rect bounds = BoundsOf(*this, batch);
        int blockedUpTo = -1;  // The latest merged batch with a part under this one.
        for (const auto& [part, owner] : mergedParts)
            if (owner > blockedUpTo && Touch(part, bounds)) blockedUpTo = owner;
        int target = -1;
        for (int j = static_cast<int>(mergedBatches.size()) - 1; j >= std::max(blockedUpTo, 0); --j) {
            if (mergedBatches[j].texture == batch.texture && mergedBatches[j].clip == batch.clip) {
                target = j;
                break;
            }
        }
        if (target < 0) {
            target = static_cast<int>(mergedBatches.size());
            mergedBatches.push_back({.texture = batch.texture, .clip = batch.clip});
        }
        mergedParts.push_back({bounds, target});
        destination.push_back(target);
        mergedBatches[target].cornerCount += batch.cornerCount;
        mergedBatches[target].indexCount += batch.indexCount;
    }
    if (mergedBatches.size() == batches.size()) return;

    // Lay the merged batches out one after another, each holding its parts in their first order.
    int corner = 0, index = 0;
    for (std::size_t j = 0; j < mergedBatches.size(); ++j) {
        mergedBatches[j].firstCorner = corner;
        mergedBatches[j].firstIndex = index;
        corner += mergedBatches[j].cornerCount;
        index += mergedBatches[j].indexCount;
    }
    mergedCorners.resize(corners.size());
    mergedIndices.resize(indices.size());
    placedCorners.assign(mergedBatches.size(), 0);
    placedIndices.assign(mergedBatches.size(), 0);
    for (std::size_t i = 0; i < batches.size(); ++i) {
        const Batch& batch = batches[i];
        const Batch& merged = mergedBatches[destination[i]];
        int& cornersBefore = placedCorners[destination[i]];
        int& indicesBefore = placedIndices[destination[i]];
        std::copy_n(corners.begin() + batch.firstCorner, batch.cornerCount,
                    mergedCorners.begin() + merged.firstCorner + cornersBefore);
        for (int k = 0; k < batch.indexCount; ++k)
            mergedIndices[merged.firstIndex + indicesBefore + k] = indices[batch.firstIndex + k] + cornersBefore;
        cornersBefore += batch.cornerCount;
        indicesBefore += batch.indexCount;
    }
    corners.swap(mergedCorners);
    indices.swap(mergedIndices);
    batches.swap(mergedBatches);
}

}  // namespace Engine
