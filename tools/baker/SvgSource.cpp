/*
 * Parses an SVG file into a libxml2 tree and accepts it only if its ids and references agree. The
 * constructor does all the checking: it parses, tests the root's name, then walks the tree twice,
 * first to gather ids and sprite groups, then to look up each reference among them. The elements
 * handed out point into the tree that the object owns, so they must not outlive it. Complaints
 * about an element go through `Fail`, which adds the file and line.
 */
#include "baker/SvgSource.h"

#include <fmt/format.h>
#include <libxml/parser.h>

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace Baker {
namespace {

const char* Chars(const xmlChar* text) {
    return reinterpret_cast<const char*>(text);
}

// libxml2 keeps a declared namespace prefix apart from the name, so `<s:g>` matches "g" as well.
bool IsNamed(SvgSource::Element element, std::string_view name) {
    return name == Chars(element->name);
}

/// The id in `href="#id"` or in a value such as `url(#id)`.
std::optional<std::string> ReferencedId(std::string_view attribute, const std::string& value) {
    // `xlink:href` comes here too, since the caller passes names without their prefix.
    if (attribute == "href" && value.starts_with('#')) return value.substr(1);
    constexpr std::string_view opening = "url(#";
    const size_t found = value.find(opening);
    if (found == std::string::npos) return std::nullopt;
    const size_t start = found + opening.size();
    // In `fill:url(#sky)` the opening is found at 5, so the id starts at 10 and ends before the
    // parenthesis at 13, giving `sky`. Without a closing parenthesis the length is huge and
    // `substr` stops at the end of the value.
    return value.substr(start, value.find(')', start) - start);
}

}  // namespace

SvgSource::SvgSource(std::filesystem::path path) : file(std::move(path)), document(nullptr, xmlFreeDoc) {
    // The flags keep the parser off the network and from printing its own messages; what went
    // wrong is fetched from `xmlGetLastError` instead.
    document.reset(xmlReadFile(file.c_str(), nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
    if (!document) {
        const xmlError* error = xmlGetLastError();
        throw std::runtime_error(fmt::format("{}:{}: {}", file.string(), error ? error->line : 0,
                                             error ? error->message : "cannot be read"));
    }
    if (!IsNamed(Root(), "svg")) Fail(Root(), "the root element must be <svg>");
    // A reference may point to an element further down, so all ids must be gathered before any
    // reference is checked.
    Collect(Root());
    CheckReferences(Root());
}

SvgSource::Element SvgSource::Root() const {
    return xmlDocGetRootElement(document.get());
}

std::optional<std::string> SvgSource::Text(Element element, const char* attribute) {
    // `xmlGetProp` returns a copy that the caller has to release with `xmlFree`. An attribute that
    // is there but empty gives an empty string, not `nullopt`.
    const std::unique_ptr<xmlChar, xmlFreeFunc> value(xmlGetProp(element, reinterpret_cast<const xmlChar*>(attribute)),
                                                      xmlFree);
    if (!value) return std::nullopt;
    return Chars(value.get());
}

std::optional<std::vector<double>> SvgSource::Numbers(Element element, const char* attribute, size_t count) const {
    std::optional<std::string> text = Text(element, attribute);
    if (!text) return std::nullopt;
    std::ranges::replace(*text, ',', ' ');
    std::istringstream stream(*text);
    std::vector<double> numbers(count);
    for (double& number : numbers) stream >> number;
    // Too few numbers leave the stream failed; anything after the last one lands in `rest`. With a
    // count of 2, "3", "3 4px" and "3 4 5" all fail, while "3,4" passes.
    if (std::string rest; !stream || stream >> rest)
        Fail(element, fmt::format("{} needs {} plain number(s), not \"{}\"", attribute, count, *text));
    return numbers;
}

void SvgSource::Fail(Element element, const std::string& message) const {
    throw std::runtime_error(fmt::format("{}:{}: {}", file.string(), xmlGetLineNo(element), message));
}

void SvgSource::Collect(Element element) {
    const std::optional<std::string> id = Text(element, "id");
    if (id && !ids.insert(*id).second) Fail(element, fmt::format("the id \"{}\" is used twice", *id));
    if (Text(element, "data-sprite")) {
        // The parent must be the root itself, so a marked group nested in another group is
        // refused, as is a mark on the root.
        if (!id || !IsNamed(element, "g") || element->parent != Root())
            Fail(element, "data-sprite belongs on a top-level <g> with an id");
        spriteGroups.push_back(element);
    }
    // Children also include text and comments, which have no attributes to read.
    for (Element child = element->children; child; child = child->next)
        if (child->type == XML_ELEMENT_NODE) Collect(child);
}

void SvgSource::CheckReferences(Element element) const {
    for (const xmlAttr* attribute = element->properties; attribute; attribute = attribute->next) {
        const char* name = Chars(attribute->name);
        const std::optional<std::string> id = ReferencedId(name, Text(element, name).value_or(""));
        if (id && !ids.contains(*id)) Fail(element, fmt::format("nothing has the id \"{}\"", *id));
    }
    for (Element child = element->children; child; child = child->next)
        if (child->type == XML_ELEMENT_NODE) CheckReferences(child);
}

}  // namespace Baker
