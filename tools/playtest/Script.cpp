/*
 * Reads script lines, finds each one's command in a table and runs it against a Session. RunScript
 * drops blank lines and comments; RunLine looks up the first word in kCommands and hands the rest
 * to the command in a Call. Commands parse their arguments through the Call, throwing Misuse when
 * the shape is wrong and Failure when the request itself can't be met. Both reach the caller as
 * one Failure with the line's number and text. The table also feeds the help text, so a new
 * command needs just a new row.
 */
#include "playtest/Script.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <istream>
#include <sstream>

#include "engine/base/Strings.h"
#include "engine/storage/Json.h"
#include "framework/core/save/SaveManager.h"
#include "playtest/Report.h"
#include "playtest/Session.h"
#include "playtest/Walking.h"

namespace playtest {
namespace {

using engine::Vec2;

/// The arguments don't suit the command; the runner answers with the command's usage.
struct Misuse {};

/// One line of a script at work.
struct Call {
    Session& session;
    std::string arguments;
    std::ostream& out;

    /// The arguments as exactly `count` numbers, if that is what they are.
    std::optional<std::vector<double>> TryNumbers(std::size_t count) const {
        // With a count of 2, "1 2" gives both numbers; "1" fails at the second read, and "1 2 3"
        // leaves a word over, so both give nothing. A count of 0 reads no number and accepts just
        // blank arguments, which is how ExpectNoArguments works.
        std::istringstream stream(arguments);
        std::vector<double> numbers(count);
        for (double& number : numbers) stream >> number;
        std::string more;
        return stream && !(stream >> more) ? std::optional(numbers) : std::nullopt;
    }
    std::vector<double> Numbers(std::size_t count) const {
        const auto numbers = TryNumbers(count);
        if (!numbers) throw Misuse();
        return *numbers;
    }
    const std::string& Text() const {
        if (arguments.empty()) throw Misuse();
        return arguments;
    }
    void ExpectNoArguments() const { Numbers(0); }
    // std::endl flushes, so a program that drives the script through a pipe can read each answer
    // before it sends the next line.
    void Print(const engine::Node& value) const { out << engine::WriteJson(value) << std::endl; }
};

double Duration(double seconds) {
    if (seconds < 0) throw Misuse();
    return seconds;
}

Vec2 ScreenPoint(double x, double y) {
    if (x < 0 || x > 1 || y < 0 || y > 1) throw Failure("points are fractions of the screen, from 0 to 1");
    return Vec2(x, y);
}

void Tap(const Call& call) {
    // Two numbers are taken for a point before the text is tried as a name, so "tap 2 3" fails as
    // a point off the screen and is not looked up as an element.
    if (const auto point = call.TryNumbers(2)) return call.session.TapAt(ScreenPoint((*point)[0], (*point)[1]));
    call.session.Tap(call.Text());
}

void Drag(const Call& call) {
    const auto n = call.Numbers(5);
    call.session.Drag(ScreenPoint(n[0], n[1]), ScreenPoint(n[2], n[3]), Duration(n[4]));
}

void Walk(const Call& call) {
    const auto place = call.Numbers(2);
    WalkTo(call.session, Vec2(place[0], place[1]));
}

void PressKey(const Call& call) {
    const auto key = engine::KeyNamed(call.Text());
    if (!key) throw Failure("there is no such key");
    call.session.PressKey(*key);
}

void Focus(const Call& call) {
    if (call.arguments != "on" && call.arguments != "off") throw Misuse();
    call.session.SetFocus(call.arguments == "on");
}

void Restart(const Call& call) {
    call.ExpectNoArguments();
    call.session.Restart();
}

void State(const Call& call) {
    call.ExpectNoArguments();
    call.Print(DescribeState(call.session));
}

void Save(const Call& call) {
    call.ExpectNoArguments();
    call.session.RequireRunning();
    call.Print(engine::WriteValue(VeskLib::SaveManager::Instance().Slot()));
}

// The usage text serves for lookup, help and the message after a misuse, so its first word must
// stay the bare name: "tap NAME | X Y" yields "tap", and "save", which has no space, yields itself
// whole.
struct Command {
    std::string_view usage;  // its first word is the name
    std::string_view help;
    void (*run)(const Call&);

    std::string_view Name() const { return usage.substr(0, usage.find(' ')); }
};

constexpr Command kCommands[] = {
    {"wait SECONDS", "lets the game run", [](const Call& call) { call.session.Wait(Duration(call.Numbers(1)[0])); }},
    {"tap NAME | X Y", "touches an element, or a point given as fractions from the bottom left", Tap},
    {"drag X Y X2 Y2 SECONDS", "moves a finger from one point to another", Drag},
    {"walk X Z", "walks the player straight to that place, by the joystick", Walk},
    {"key NAME", "presses a key: back, enter, backspace, a letter...", PressKey},
    {"type TEXT", "types the rest of the line", [](const Call& call) { call.session.Type(call.Text()); }},
    {"clock SECONDS", "sets the calendar forward, or back",
     [](const Call& call) {
         // Takes a negative number, unlike Duration, since the calendar may go back. MoveClock
         // runs no frame, so one is run after it for the game to meet the new date.
         call.session.MoveClock(call.Numbers(1)[0]);
         call.session.Frames();
     }},
    {"focus on|off", "brings the game to the foreground, or suspends it", Focus},
    {"restart", "quits and starts again on the same data", Restart},
    {"shot FILE", "writes the screen as a PNG file, into --shots or else the working folder",
     [](const Call& call) { call.session.Shot(call.Text()); }},
    {"save", "prints the save slot as one JSON line", Save},
    {"state", "prints what there is to see as one JSON line", State},
};

void RunLine(Session& session, const std::string& line, std::ostream& out) {
    const std::string name = line.substr(0, line.find_first_of(" \t"));
    const Command* command = std::ranges::find(kCommands, name, &Command::Name);
    if (command == std::end(kCommands)) throw Failure("there is no such command");
    try {
        command->run({session, std::string(engine::Trim(line.substr(name.size()))), out});
    } catch (const Misuse&) {
        // Misuse is no std::exception, so RunScript would not catch it; here, where the usage is
        // known, it becomes a Failure.
        throw Failure(fmt::format("expected {}", command->usage));
    }
}

}  // namespace

void RunScript(Session& session, std::istream& script, std::ostream& out) {
    std::string line;
    // Skipped lines count too, because `continue` still reaches the increment, so the number
    // matches the one an editor shows.
    for (int number = 1; std::getline(script, line); ++number) {
        line = std::string(engine::Trim(line));
        if (line.empty() || line.starts_with('#')) continue;
        try {
            RunLine(session, line, out);
        } catch (const std::exception& error) {
            throw Failure(fmt::format("line {} ({}): {}", number, line, error.what()));
        }
    }
}

std::string ScriptHelp() {
    std::string help = "Script commands:";
    for (const Command& command : kCommands) help += fmt::format("\n  {:<26}{}", command.usage, command.help);
    return help;
}

}  // namespace playtest
