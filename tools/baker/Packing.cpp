/*
 * Packs rectangles onto pages in shelves, which are rows filled from the left and stacked
 * downwards. Pack visits the sizes from tallest to shortest but stores each placement under the
 * caller's index. OpenShelf adds a row when none has room, and a page when no page has.
 */
#include "baker/Packing.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Baker {
namespace {

/// A row of a page, filled from the left.
struct Shelf {
    size_t page = 0;
    int top = 0, usedWidth = 0;
};

Size Padded(Size size) {
    return {size.width + 2 * spritePadding, size.height + 2 * spritePadding};
}

/// A width that makes the page roughly square, since one long shelf would be mostly air.
int ShelfWidth(const std::vector<Size>& sizes) {
    double area = 0;
    int widest = 0;
    for (const Size& size : sizes) {
        const Size cell = Padded(size);
        area += cell.width * cell.height;
        widest = std::max(widest, cell.width);
    }
    // For 100 cells of 100x100, the area's root is 1000 and the width 1200, before the limit of
    // `largestPage`.
    return std::min(largestPage, std::max(widest, static_cast<int>(1.2 * std::sqrt(area))));
}

Shelf OpenShelf(std::vector<Size>& pages, int height) {
    auto page = std::ranges::find_if(pages, [&](Size used) { return used.height + height <= largestPage; });
    if (page == pages.end()) page = pages.emplace(pages.end());
    // The old page height is the new shelf's top, so it must be read before the height grows.
    const Shelf shelf{static_cast<size_t>(page - pages.begin()), page->height, 0};
    page->height += height;
    return shelf;
}

}  // namespace

Packing Pack(const std::vector<Size>& sizes) {
    std::vector<size_t> tallestFirst(sizes.size());
    std::iota(tallestFirst.begin(), tallestFirst.end(), size_t{0});
    // Equal heights keep the caller's order, so the same input gives the same layout.
    std::ranges::stable_sort(tallestFirst, std::greater{}, [&](size_t index) { return sizes[index].height; });

    const int shelfWidth = ShelfWidth(sizes);
    Packing packing{{}, std::vector<Placement>(sizes.size())};
    std::vector<Shelf> shelves;
    for (const size_t index : tallestFirst) {
        const Size cell = Padded(sizes[index]);
        // Every open shelf is tall enough, because a taller sprite opened it.
        auto shelf = std::ranges::find_if(shelves, [&](Shelf row) { return row.usedWidth + cell.width <= shelfWidth; });
        if (shelf == shelves.end()) shelf = shelves.insert(shelves.end(), OpenShelf(packing.pages, cell.height));

        packing.placements[index] = {shelf->page, shelf->usedWidth + spritePadding, shelf->top + spritePadding};
        shelf->usedWidth += cell.width;
        Size& page = packing.pages[shelf->page];
        // The page ends at its widest row, which may be narrower than `shelfWidth`.
        page.width = std::max(page.width, shelf->usedWidth);
    }
    return packing;
}

}  // namespace Baker
