#pragma once

#include <string_view>

namespace XLQ::Utilities::ResourcePath {

/// The folder of the hero templates, below `content/templates/`.
inline constexpr std::string_view heroPath = "heroes/";

}  // namespace XLQ::Utilities::ResourcePath
