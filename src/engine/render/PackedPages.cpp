/*
 * Packs pictures into rows on fixed-size pages, left to right and top to bottom. Add asks MakeRoom
 * for a free spot, writes the picture with its border there, then moves the cursor on. The pages
 * live in a deque, so growing it leaves the texture pointers in earlier places valid.
 */
#include "engine/render/PackedPages.h"

#include <algorithm>

namespace Engine {

PackedPages::Place PackedPages::Add(const Image& picture) {
    // The outermost pixels are repeated once all round, so that filtering never reads a neighbour.
    const int width = picture.Width() + 2, height = picture.Height() + 2;
    MakeRoom(width, height);
    Image& target = pages[page].Edit(x, y, width, height);
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            target.At(x + column, y + row) = picture.At(std::clamp(column - 1, 0, picture.Width() - 1),
                                                        std::clamp(row - 1, 0, picture.Height() - 1));
        }
    }

    // Leaves out the border, and takes the bottom from the larger y, as rows run from the top. A
    // 10 x 10 picture at the origin spans (1, 11) to (11, 1), over 1024.
    const Place place{&pages[page], Vec2(x + 1, y + height - 1) / float{PageSize},
                      Vec2(x + width - 1, y + 1) / float{PageSize}};
    x += width;
    rowHeight = std::max(rowHeight, height);
    return place;
}

// Keeps the textures for reuse; only the cursor goes back.
void PackedPages::Reset() {
    page = 0;
    x = y = rowHeight = 0;
}

void PackedPages::MakeRoom(int width, int height) {
    // The row is ended first, since the test for a new page needs the y of the row the picture
    // will really use.
    if (x + width > PageSize) {
        y += rowHeight;
        x = rowHeight = 0;
    }
    if (y + height > PageSize) {
        ++page;
        x = y = rowHeight = 0;
    }
    while (pages.size() <= page) pages.emplace_back(Image(PageSize, PageSize));
}

}  // namespace Engine
