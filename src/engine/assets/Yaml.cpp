/*
 * Parses the first YAML document of a text into a tree of `Node`. The parser reports events in
 * text order: the start of a list or map pushes a `Collection` onto `m_open`, and its end pops it
 * and hands it to `Add`, as scalars, nulls and aliases are handed at once. `Add` puts a node into
 * the innermost open collection, or makes it the result when none is open. The library's
 * exceptions leave `ParseYaml` as `ContentError` with file and line.
 */
#include <fmt/format.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <map>
#include <optional>
#include <sstream>

#include "engine/assets/Node.h"

namespace engine {
namespace {

/// Builds our tree straight from the parser's events, which is much faster than going through the library's own.
class TreeBuilder final : public YAML::EventHandler {
public:
    explicit TreeBuilder(const std::string& file) : m_file(std::make_shared<const std::string>(file)) {}
    Node TakeResult() { return std::move(m_result); }

private:
    using Mark = YAML::Mark;
    using Anchor = YAML::anchor_t;

    // A list or map whose end hasn't been reached. `key` is a map's key that still waits for its
    // value; a list leaves it empty.
    struct Collection {
        Node node;
        Anchor anchor;
        std::optional<std::string> key;
    };

    void OnDocumentStart(const Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const Mark& mark, Anchor anchor) override { Add(Make(Node::Kind::Null, mark), anchor); }
    void OnAlias(const Mark& mark, Anchor anchor) override {
        // A collection's anchor is recorded only when it closes, so in `&a [*a]` the alias comes
        // too early and is refused here.
        if (!m_anchored.contains(anchor)) Make(Node::Kind::Null, mark).Fail("an alias can't stand inside its anchor");
        Add(m_anchored[anchor], YAML::NullAnchor);
    }
    void OnScalar(const Mark& mark, const std::string&, Anchor anchor, const std::string& text) override {
        Add(Make(Node::Kind::Text, mark, text), anchor);
    }
    void OnSequenceStart(const Mark& mark, const std::string&, Anchor anchor, YAML::EmitterStyle::value) override {
        m_open.push_back({Make(Node::Kind::List, mark), anchor, {}});
    }
    void OnMapStart(const Mark& mark, const std::string&, Anchor anchor, YAML::EmitterStyle::value) override {
        m_open.push_back({Make(Node::Kind::Map, mark), anchor, {}});
    }
    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }

    Node Make(Node::Kind kind, const Mark& mark, std::string text = {}) const {
        Node node(kind, std::move(text));
        node.SetOrigin(m_file, mark.line + 1);
        return node;
    }

    void Close() {
        // The collection must be off the stack before `Add` runs, or it would be added to itself
        // instead of to its parent.
        Collection closed = std::move(m_open.back());
        m_open.pop_back();
        Add(std::move(closed.node), closed.anchor);
    }

    void Add(Node node, Anchor anchor) {
        // This has to come first, because the node is moved away below.
        if (anchor != YAML::NullAnchor) m_anchored[anchor] = node;
        if (m_open.empty()) {
            m_result = std::move(node);
            return;
        }
        // In a map, nodes alternate between key and value. For `a: 1` the text "a" finds no key
        // waiting and becomes it; then "1" is set under "a", and `exchange` clears the key for the
        // next pair.
        Collection& parent = m_open.back();
        if (parent.node.IsList()) {
            parent.node.Append(std::move(node));
        } else if (!parent.key) {
            // Checked when the key arrives, before its value is read, so the error carries the
            // line of the second key.
            if (parent.node.Find(node.AsText())) node.Fail(node.AsText() + ": the key is given twice");
            parent.key = node.AsText();
        } else {
            parent.node.Set(*std::exchange(parent.key, std::nullopt), std::move(node));
        }
    }

    std::shared_ptr<const std::string> m_file;
    std::vector<Collection> m_open;
    std::map<Anchor, Node> m_anchored;
    Node m_result;
};

}  // namespace

Node ParseYaml(const std::string& text, const std::string& file) {
    std::istringstream stream(text);
    TreeBuilder builder(file);
    try {
        // A text without a document raises no node events, and the result is then a default
        // `Node`.
        YAML::Parser(stream).HandleNextDocument(builder);
    } catch (const YAML::Exception& error) {
        throw ContentError(fmt::format("{}:{}: {}", file, error.mark.line + 1, error.msg));
    }
    return builder.TakeResult();
}

}  // namespace engine
