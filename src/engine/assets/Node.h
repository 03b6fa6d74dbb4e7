#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Content or stored data that can't be used. The message names the file, the line and the field where it can.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A parsed YAML or JSON value. Accessors throw a `ContentError` when it is of another kind.
/// Unquoted YAML scalars are `Text` too, and convert on request; JSON keeps its kinds.
class Node {
public:
    enum class Kind { Null, Bool, Number, Text, List, Map };

    Node() = default;
    Node(Kind kind, std::string text = {}) : m_kind(kind), m_text(std::move(text)) {}
    static Node Bool(bool value) { return {Kind::Bool, value ? "true" : "false"}; }
    static Node Number(std::int64_t value);
    /// The shortest text that reads back as the same value.
    static Node Number(double value);
    static Node Number(float value);
    static Node Text(std::string text) { return {Kind::Text, std::move(text)}; }

    Kind GetKind() const { return m_kind; }
    bool IsNull() const { return m_kind == Kind::Null; }
    bool IsList() const { return m_kind == Kind::List; }
    bool IsMap() const { return m_kind == Kind::Map; }
    bool IsScalar() const { return !IsNull() && !IsList() && !IsMap(); }
    bool IsNumeric() const;

    const std::string& AsText() const;
    bool AsBool() const;
    std::int64_t AsInteger() const;
    double AsDouble() const;
    float AsFloat() const { return static_cast<float>(AsDouble()); }
    /// A list's items. Null counts as an empty list or map.
    const std::vector<Node>& Items() const;
    /// A map's values in written order; each knows its `Key`.
    const std::vector<Node>& Entries() const;
    const std::string& Key() const { return m_key; }
    /// The key as a value of its own, with this entry's origin.
    Node KeyNode() const;
    /// None when this is no map or lacks the key.
    const Node* Find(std::string_view key) const;
    const Node& At(std::string_view key) const;
    /// For hand-written readers: fails on any other key.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    /// A copy of this map without one key.
    Node Without(std::string_view key) const;
    Node& Append(Node item);
    /// Adds or replaces.
    Node& Set(std::string key, Node value);

    void SetOrigin(std::shared_ptr<const std::string> file, int line);
    std::string File() const { return m_file ? *m_file : std::string(); }
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    Kind m_kind = Kind::Null;
    int m_line = 0;
    std::shared_ptr<const std::string> m_file;
    std::string m_key;
    std::string m_text;
    std::vector<Node> m_children;
};

/// `file` is the name that errors give.
Node ParseYaml(const std::string& text, const std::string& file);

}  // namespace engine
