#include "framework/basic/xml_element.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <charconv>
#include <stdexcept>

#include "engine/storage/text.h"

namespace Harrow {
namespace {

[[noreturn]] void Reject(std::string_view problem) {
    throw std::runtime_error(fmt::format("cannot read the XML: {}", problem));
}

template <class Number>
void ConvertNumber(std::string_view text, Number& field) {
    text = engine::Trimmed(text);
    const auto [end, error] = std::from_chars(text.begin(), text.end(), field);
    if (error != std::errc() || end != text.end())
        Reject(fmt::format("\"{}\" is not a number", text));
}

}  // namespace

std::string_view XmlElement::Name() const {
    return pugi::xml_node(node).name();
}

std::string_view XmlElement::Text() const {
    return pugi::xml_node(node).text().get();
}

std::vector<XmlElement> XmlElement::Children() const {
    std::vector<XmlElement> children;
    for (const pugi::xml_node child : pugi::xml_node(node)) {
        if (child.type() == pugi::node_element)
            children.emplace_back(child.internal_object());
    }
    return children;
}

const char* XmlElement::FindAttribute(const char* name) const {
    return pugi::xml_node(node).attribute(name).as_string(nullptr);
}

void XmlElement::Convert(std::string_view text, int& field) {
    ConvertNumber(text, field);
}

void XmlElement::Convert(std::string_view text, float& field) {
    ConvertNumber(text, field);
}

void XmlElement::Convert(std::string_view text, bool& field) {
    text = engine::Trimmed(text);
    field = text == "true" || text == "1";
    if (!field && text != "false" && text != "0")
        Reject(fmt::format("\"{}\" is neither true nor false", text));
}

std::any XmlType::Read(std::string_view text) const {
    pugi::xml_document document;
    const pugi::xml_parse_result result =
        document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result)
        Reject(result.description());
    const pugi::xml_node root = document.document_element();
    if (root.name() != rootName)
        Reject(fmt::format("expected <{}>, not <{}>", rootName, root.name()));
    return root.attribute("xsi:nil").as_bool() ? std::any() : make(XmlElement(root.internal_object()));
}

}  // namespace Harrow
