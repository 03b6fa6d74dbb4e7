#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace test {

/// Another program, with its standard output and error read as one text. It is ended, if need be, with this object.
class Process {
public:
    /// The first word is looked up on the PATH.
    explicit Process(const std::vector<std::string>& command);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    static bool IsInstalled(const std::string& program);
    /// The path of one of this build's programs.
    static std::string Built(const std::string& program);

    /// Blocks for the next line of output; empty at the end.
    std::string ReadLine();
    void Signal(int signal) const;
    /// Waits for the end. Answers the exit status, or -1 when a signal killed it.
    int Wait();
    /// What Wait found still unread.
    const std::string& Output() const { return m_output; }

private:
    pid_t m_pid = 0;
    int m_pipe = -1;
    std::string m_output;
};

}  // namespace test
