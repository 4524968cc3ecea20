#pragma once

#include <libxml/tree.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Baker {

/// The markup of an SVG file, for the attributes and line numbers that the renderer does not give out.
class SvgSource {
public:
    using Element = const xmlNode*;

    /// Throws if the file is malformed, repeats an id, or refers to an id it lacks (which would just not be drawn).
    explicit SvgSource(std::filesystem::path path);

    const std::filesystem::path& File() const { return file; }
    Element Root() const;

    /// The elements marked `data-sprite`; each is a top-level group with an id.
    const std::vector<Element>& SpriteGroups() const { return spriteGroups; }

    static std::optional<std::string> Text(Element element, const char* attribute);

    /// An attribute that must hold exactly `count` numbers if it is there at all.
    std::optional<std::vector<double>> Numbers(Element element, const char* attribute, size_t count) const;

    /// Throws `std::runtime_error` with the file and the element's line before the message.
    [[noreturn]] void Fail(Element element, const std::string& message) const;

private:
    void Collect(Element element);
    void CheckReferences(Element element) const;

    std::filesystem::path file;
    std::unique_ptr<xmlDoc, void (*)(xmlDoc*)> document;
    std::set<std::string> ids;
    std::vector<Element> spriteGroups;
};

}  // namespace Baker
