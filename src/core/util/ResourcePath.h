#pragma once

#include <string_view>

namespace XLQ::Utilities::ResourcePath {

/// The folder of the hero templates, below `content/templates/`: they lie at its top, each in a folder of its own.
inline constexpr std::string_view heroPath = "";

}  // namespace XLQ::Utilities::ResourcePath
