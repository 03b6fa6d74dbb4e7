/*
 * Stores scalars as text and converts them on request, so the numeric and boolean accessors go by
 * what the text says, not by its kind. Lists and maps share one vector of children, and a map
 * entry carries its own key. Failed conversions and lookups end in Fail, which puts the node's
 * origin and key before the problem.
 */
#include "engine/assets/Node.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <optional>

namespace engine {
namespace {

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    // `from_chars` doesn't accept a leading plus.
    if (text.starts_with('+')) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text has to be used up: "12px" gives nothing, nor does "3.0" as an integer.
    // Numbers out of range fail too.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

}  // namespace

Node Node::Number(std::int64_t value) {
    return {Kind::Number, std::to_string(value)};
}
Node Node::Number(double value) {
    return {Kind::Number, fmt::format("{}", value)};
}
// Widened to double, 0.1f would be written as 0.10000000149011612 instead of 0.1.
Node Node::Number(float value) {
    return {Kind::Number, fmt::format("{}", value)};
}

bool Node::IsNumeric() const {
    return IsScalar() && ParseNumber<double>(m_text);
}

// A null node passes and gives its text, which is empty by default.
const std::string& Node::AsText() const {
    if (IsList() || IsMap()) Fail("expected a text");
    return m_text;
}

bool Node::AsBool() const {
    if (m_text != "true" && m_text != "false") Fail("expected true or false");
    return m_text == "true";
}

std::int64_t Node::AsInteger() const {
    if (const auto number = ParseNumber<std::int64_t>(m_text)) return *number;
    Fail("expected a whole number");
}

double Node::AsDouble() const {
    if (const auto number = ParseNumber<double>(m_text)) return *number;
    Fail("expected a number");
}

const std::vector<Node>& Node::Items() const {
    if (!IsList() && !IsNull()) Fail("expected a list");
    return m_children;
}

const std::vector<Node>& Node::Entries() const {
    if (!IsMap() && !IsNull()) Fail("expected a map");
    return m_children;
}

Node Node::KeyNode() const {
    Node key = Text(m_key);
    key.m_key = m_key;
    key.SetOrigin(m_file, m_line);
    return key;
}

// Searches from the front, so the first of equal keys wins. The pointer leads into `m_children`
// and may dangle once this node is changed.
const Node* Node::Find(std::string_view key) const {
    if (!IsMap()) return nullptr;
    const auto entry = std::ranges::find(m_children, key, &Node::m_key);
    return entry == m_children.end() ? nullptr : &*entry;
}

const Node& Node::At(std::string_view key) const {
    if (const Node* entry = Find(key)) return *entry;
    Fail(fmt::format("'{}' is missing", key));
}

void Node::AllowOnly(std::initializer_list<std::string_view> keys) const {
    // Entries rejects lists and scalars but lets null pass as an empty map. The error names the
    // unknown entry, not the map.
    for (const Node& entry : Entries()) {
        if (std::ranges::find(keys, entry.m_key) == keys.end()) entry.Fail("unknown field");
    }
}

// Copies the whole subtree and keeps the origin; a node that is no map comes back unchanged.
Node Node::Without(std::string_view key) const {
    Node rest = *this;
    if (IsMap()) std::erase_if(rest.m_children, [&](const Node& entry) { return entry.m_key == key; });
    return rest;
}

Node& Node::Append(Node item) {
    m_kind = Kind::List;
    return m_children.emplace_back(std::move(item));
}

Node& Node::Set(std::string key, Node value) {
    // Set before the search, as Find sees nothing in a node of another kind.
    m_kind = Kind::Map;
    value.m_key = std::move(key);
    // Replacing keeps the entry's place in the written order.
    if (const Node* entry = Find(value.m_key)) return const_cast<Node&>(*entry) = std::move(value);
    return m_children.emplace_back(std::move(value));
}

void Node::SetOrigin(std::shared_ptr<const std::string> file, int line) {
    m_file = std::move(file);
    m_line = line;
}

void Node::Fail(std::string_view problem) const {
    // Gives for example "props/tree.yaml:12: size: expected a number". Without a file the line is
    // left out too.
    std::string place = m_file ? fmt::format("{}:{}: ", *m_file, m_line) : std::string();
    if (!m_key.empty()) place += m_key + ": ";
    throw ContentError(place + std::string(problem));
}

}  // namespace engine
