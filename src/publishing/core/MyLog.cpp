/*
 * Derives a log line's heading from the compiler's function signature: the parameters are cut off,
 * then the method and class names are taken from the end, in that order.
 */
#include "publishing/core/MyLog.h"

namespace Relay::MyLog {
namespace {

/// Removes the last name of "void game::Foo::Run" and answers it.
std::string TakeLastName(std::string_view& path) {
    const std::size_t start = path.find_last_of(": ") + 1;
    const std::string name(path.substr(start));
    // Only a colon means that a class or namespace precedes the name. In "void Run" the rest is a
    // return type, so the path is emptied.
    const bool qualified = start >= 2 && path[start - 1] == ':';
    path = path.substr(0, qualified ? start - 2 : 0);
    return name;
}

}  // namespace

CodePlace GetCodeFileNameAndLineNum(std::source_location where) {
    std::string_view path = where.function_name();
    path = path.substr(0, path.find('('));
    const std::string method = TakeLastName(path);
    return {TakeLastName(path), method, where.line()};
}

std::string GetLogHead(std::source_location where) {
    const CodePlace place = GetCodeFileNameAndLineNum(where);
    return fmt::format("{}.{}:{}", place.className, place.methodName, place.line);
}

}  // namespace Relay::MyLog
