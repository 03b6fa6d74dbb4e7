#pragma once

#include <string>
#include <string_view>

#include "engine/assets/Node.h"
#include "engine/assets/Reflect.h"

namespace engine {

enum class JsonLayout { OneLine, Indented };

/// Throws a ContentError that names `source` when the text is not JSON.
Node ParseJson(std::string_view text, const std::string& source = "JSON text");

/// Keys keep their order. JSON has no infinity and no NaN, so those are written as texts, which read back as numbers.
std::string WriteJson(const Node& node, JsonLayout layout = JsonLayout::OneLine);

template <class T>
std::string ToJson(const T& value) {
    return WriteJson(Codec<T>::Write(value));
}

/// Missing fields keep their defaults and unknown ones are skipped. Throws a ContentError for anything else amiss.
template <class T>
T FromJson(std::string_view text, const std::string& source = "JSON text") {
    T value{};
    Codec<T>::Read(value, ParseJson(text, source), Reader{.lenient = true});
    return value;
}

}  // namespace engine
