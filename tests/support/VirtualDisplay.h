#pragma once

#include <string>

#include "support/Process.h"

namespace test {

/// An X server without a monitor, for real windows and real clicks. Only programs started through it use it.
class VirtualDisplay {
public:
    static bool IsAvailable() { return Process::IsInstalled("Xvfb") && Process::IsInstalled("xdotool"); }

    VirtualDisplay() {
        std::string line = m_server.ReadLine();
        while (line.find_first_not_of("0123456789\n") != std::string::npos) line = m_server.ReadLine();  // warnings
        m_name = ":" + std::to_string(std::stoi(line));
    }

    const std::string& Name() const { return m_name; }

    /// The command that runs `command` on this display, without sound.
    std::vector<std::string> On(std::vector<std::string> command) const {
        command.insert(command.begin(), {"env", "DISPLAY=" + m_name, "SDL_VIDEODRIVER=x11", "ALSOFT_DRIVERS=null"});
        return command;
    }

    /// The command that waits for the game's window and then runs a chain of xdotool commands, in which it is "%1".
    /// It gives up after `seconds` in all: a game built with the sanitizers, on a busy machine, can take a minute to
    /// show its window.
    std::vector<std::string> AtWindow(std::vector<std::string> actions, int seconds = 60) const {
        actions.insert(actions.begin(), {"timeout", std::to_string(seconds), "xdotool", "search", "--sync",
                                         "--onlyvisible", "--name", kWindowName});
        return On(std::move(actions));
    }

    /// The size of the game's window, "270x480" or the like, or else what xdotool answered.
    std::string WindowSize() const {
        Process query(On({"xdotool", "search", "--onlyvisible", "--name", kWindowName, "getwindowgeometry", "%1"}));
        query.Wait();
        const std::string& answer = query.Output();
        const std::string label = "Geometry: ";
        const std::size_t at = answer.find(label);
        if (at == std::string::npos) return answer.empty() ? "not found" : answer;
        return answer.substr(at + label.size(), answer.find('\n', at) - at - label.size());
    }

private:
    static constexpr const char* kWindowName = "^Stockade$";  // a pattern that only the game's own title matches

    Process m_server{{"Xvfb", "-displayfd", "1", "-noreset", "-nolisten", "tcp", "-screen", "0", "1280x1024x24"}};
    std::string m_name;
};

}  // namespace test
