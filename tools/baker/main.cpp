#include <exception>
#include <iostream>

#include "baker/Atlas.h"

int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: lanternfall-bake ATLAS OUTPUT_FOLDER DRAWING.svg...\n";
        return 2;
    }
    try {
        Baker::BakeAtlas(argv[1], {argv + 3, argv + argc}, argv[2]);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "error: " << error.what() << '\n';
        return 1;
    }
}
