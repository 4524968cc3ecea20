#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Baker {

/// Bakes SVG files into `<name>-<page>.png` and the index `<name>.yaml` in `outputFolder`, in place of any earlier
/// bake of that name. A bad drawing throws `std::runtime_error` naming its file and line, and nothing is written.
void BakeAtlas(const std::string& name, const std::vector<std::filesystem::path>& drawings,
               const std::filesystem::path& outputFolder);

}  // namespace Baker
