#pragma once

#include <cstddef>
#include <deque>

#include "engine/render/Texture.h"

namespace Engine {

/// Textures that small pictures are packed into while the game runs, so that they can share draw calls.
class PackedPages {
public:
    static constexpr int PageSize = 1024;
    static constexpr int LargestPicture = PageSize - 2;

    struct Place {
        Texture* texture = nullptr;
        Vec2 uvBottomLeft{0, 0}, uvTopRight{0, 0};
    };

    /// Copies in a picture that is not empty, nor wider or higher than LargestPicture.
    Place Add(const Image& picture);
    /// How many pages are full.
    std::size_t FullPages() const { return page; }
    /// Lets later pictures overwrite all that are there.
    void Reset();

private:
    void MakeRoom(int width, int height);

    std::deque<Texture> pages;

    // Pictures fill a page in rows. The next one goes here.
    std::size_t page = 0;
    int x = 0, y = 0, rowHeight = 0;
};

}  // namespace Engine
