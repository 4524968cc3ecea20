/*
 * Turns the command line into a list of atlases and bakes them all in one call. The first argument
 * names both the sheet and its first atlas, and the second is the output folder. Each later word
 * acts on the atlas started last, so the order of the words matters. The exit code is 2 for wrong
 * usage and 1 for a failed bake.
 */
#include <exception>
#include <iostream>
#include <string_view>

#include "baker/Atlas.h"

int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: lanternfall-bake SHEET OUTPUT_FOLDER [--atlas NAME] DRAWING.svg...\n"
                     "  Drawings before any --atlas belong to the atlas SHEET; each --atlas starts another atlas\n"
                     "  whose sprites go onto the same pages. --atlas-by-drawing NAME gives each of that atlas's\n"
                     "  drawings pages of its own. --miniatures after an atlas bakes shrunk copies of its sprites;\n"
                     "  --resident marks its pages as drawn on nearly every screen.\n";
        return 2;
    }
    try {
        std::vector<Baker::AtlasDrawings> atlases{{argv[1], {}}};
        for (int index = 3; index < argc; ++index) {
            const std::string_view word = argv[index];
            // The name is consumed together with its flag, so the loop does not take it for a
            // drawing.
            if ((word == "--atlas" || word == "--atlas-by-drawing") && index + 1 < argc)
                atlases.push_back({argv[++index], {}, word == "--atlas-by-drawing"});
            else if (word == "--miniatures")
                atlases.back().withMiniatures = true;
            else if (word == "--resident")
                atlases.back().resident = true;
            else
                atlases.back().drawings.emplace_back(argv[index]);
        }
        // With `SHEET OUT --atlas A a.svg` the implied first atlas has no drawings and is dropped,
        // along with any flags given to it. If it is the only one it stays, so the list is never
        // empty.
        if (atlases.front().drawings.empty() && atlases.size() > 1) atlases.erase(atlases.begin());
        Baker::BakeSheet(argv[1], atlases, argv[2]);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "error: " << error.what() << '\n';
        return 1;
    }
}
