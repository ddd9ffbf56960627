#pragma once

#include <any>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/type_name.h"

namespace pugi {
struct xml_node_struct;
}

namespace Harrow {

/// An element of an XML text that is being read. A record takes its fields from one in a public
///
///     void ReadXml(const Harrow::XmlElement& xml) { xml.Field("name", name); }
///
/// What the text lacks keeps its default, and what the record does not ask for is ignored. A value that
/// cannot be read throws `std::runtime_error`.
class XmlElement {
public:
    explicit XmlElement(pugi::xml_node_struct* node) : node(node) {}

    /// Reads the child of that name: a text, a number, a flag, a record, or a list with one child an entry.
    template <class T>
    void Field(std::string_view name, T& field) const {
        for (const XmlElement& child : Children()) {
            if (child.Name() == name)
                return child.ReadInto(field);
        }
    }

    template <class T>
    void Attribute(const char* name, T& field) const {
        if (const char* text = FindAttribute(name))
            Convert(text, field);
    }

private:
    template <class T>
    void ReadInto(T& field) const {
        if constexpr (requires { field.ReadXml(*this); })
            field.ReadXml(*this);
        else
            Convert(Text(), field);
    }
    template <class T>
    void ReadInto(std::vector<T>& list) const {
        for (const XmlElement& child : Children())
            child.ReadInto(list.emplace_back());
    }

    std::string_view Name() const;
    std::string_view Text() const;
    std::vector<XmlElement> Children() const;
    const char* FindAttribute(const char* name) const;

    static void Convert(std::string_view text, std::string& field) { field = text; }
    static void Convert(std::string_view text, int& field);
    static void Convert(std::string_view text, float& field);
    static void Convert(std::string_view text, bool& field);

    pugi::xml_node_struct* node;
};

/// A kind of record that can be read from XML, as a value.
struct XmlType {
    std::string rootName;
    std::any (*make)(const XmlElement& root);

    template <class T>
    static XmlType Of() {
        return {engine::ShortTypeName(typeid(T)), [](const XmlElement& root) -> std::any {
                    T record;
                    record.ReadXml(root);
                    return record;
                }};
    }

    std::any Read(std::string_view text) const;
};

}  // namespace Harrow
