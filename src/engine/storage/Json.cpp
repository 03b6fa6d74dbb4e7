/*
 * Translates between JSON text and Node trees, with nlohmann's ordered_json as the step between.
 * Reading parses the whole text under a nesting limit and then copies the result into nodes by
 * recursion; writing builds a JSON value from the nodes, also by recursion, and dumps it. A number
 * leaves a node as text and is parsed again on its way out.
 */
#include "engine/storage/Json.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kDeepestNesting = 200;  // keeps hostile text from overflowing the stack
constexpr int kIndent = 2;

// A JSON null matches no branch and leaves the node as it was constructed.
Node ToNode(const Json& json, const std::shared_ptr<const std::string>& source) {
    Node node;
    if (json.is_object()) {
        node = Node(Node::Kind::Map);
        for (const auto& [key, value] : json.get_ref<const Json::object_t&>()) node.Set(key, ToNode(value, source));
    } else if (json.is_array()) {
        node = Node(Node::Kind::List);
        for (const Json& item : json) node.Append(ToNode(item, source));
    } else if (json.is_string()) {
        node = Node::Text(json.get<std::string>());
    } else if (json.is_boolean()) {
        node = Node::Bool(json.get<bool>());
    } else if (json.is_number_float()) {
        node = Node::Number(json.get<double>());
    } else if (json.is_number()) {
        // Integers keep their digits as text, since a double would round large ones:
        // 9007199254740993 would come back as 9007199254740992.
        node = Node(Node::Kind::Number, json.dump());
    }
    // The nodes of one text share a single copy of its source name.
    node.SetOrigin(source, 0);
    return node;
}

Json FromNode(const Node& node) {
    switch (node.GetKind()) {
        case Node::Kind::Null: return nullptr;
        case Node::Kind::Bool: return node.AsBool();
        case Node::Kind::Text: return node.AsText();
        case Node::Kind::Number: {
            // With exceptions off, text that is no JSON gives a discarded value, which is not a
            // number, so the text is then written as a string.
            const Json number = Json::parse(node.AsText(), nullptr, false);
            return number.is_number() ? number : Json(node.AsText());
        }
        case Node::Kind::List: {
            Json list = Json::array();
            for (const Node& item : node.Items()) list.push_back(FromNode(item));
            return list;
        }
        case Node::Kind::Map: break;
    }
    Json map = Json::object();
    for (const Node& entry : node.Entries()) map[entry.Key()] = FromNode(entry);
    return map;
}

}  // namespace

Node ParseJson(std::string_view text, const std::string& source) {
    const auto limitDepth = [&source](int depth, Json::parse_event_t, Json&) {
        // Thrown from inside the parser, this stops the work before ToNode can recurse that deep,
        // and neither catch below takes it.
        if (depth > kDeepestNesting) throw ContentError(source + ": nested too deeply");
        return true;
    };
    try {
        return ToNode(Json::parse(text, limitDepth), std::make_shared<const std::string>(source));
    } catch (const Json::parse_error& error) {
        // The library's own message quotes the text, which may hold a secret.
        throw ContentError(source + ": not valid JSON at byte " + std::to_string(error.byte));
    } catch (const Json::out_of_range&) {
        // A literal such as 1e999 is well-formed JSON but overflows a double.
        throw ContentError(source + ": a number is too large");
    }
}

std::string WriteJson(const Node& node, JsonLayout layout) {
    // An indent of -1 puts everything on one line. The replace handler turns invalid UTF-8 into
    // U+FFFD, where the default would throw.
    return FromNode(node).dump(layout == JsonLayout::Indented ? kIndent : -1, ' ', false,
                               Json::error_handler_t::replace);
}

}  // namespace engine
