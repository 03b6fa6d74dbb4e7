#pragma once

#include <iosfwd>
#include <string>

namespace playtest {

class Session;

/// Plays a script, a command a line, as the lines arrive. Blank lines and those that begin with "#" are skipped.
/// The first command that fails ends it with a Failure that names the line.
void RunScript(Session& session, std::istream& script, std::ostream& out);

/// The commands and what they do, a line each.
std::string ScriptHelp();

}  // namespace playtest
