/*
 * Starts a program with its output and errors on one pipe, which `ReadLine` and `Wait` read until
 * every writer has closed it.
 */
#include "support/Process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <stdexcept>
#include <utility>

namespace test {

Process::Process(const std::vector<std::string>& command) {
    constexpr int kNotFound = 127;
    std::vector<char*> words;
    for (const std::string& word : command) words.push_back(const_cast<char*>(word.c_str()));
    // `execvp` needs a null at the end of the list.
    words.push_back(nullptr);

    int ends[2] = {};
    if (pipe2(ends, O_CLOEXEC) != 0 || (m_pid = fork()) < 0) throw std::runtime_error("Can't start " + command[0]);
    if (m_pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);  // a test that crashes leaves nothing running
        dup2(ends[1], STDOUT_FILENO);
        dup2(ends[1], STDERR_FILENO);
        execvp(words[0], words.data());
        // Skips the exit handlers and buffers copied from the test.
        _exit(kNotFound);
    }
    // While this end stayed open, reading would never reach the end.
    close(ends[1]);
    m_pipe = ends[0];
}

Process::~Process() {
    Signal(SIGTERM);
    Wait();
    close(m_pipe);
}

bool Process::IsInstalled(const std::string& program) {
    // `sh` takes the word after the script as `$0`, so the name isn't parsed as code.
    return Process({"sh", "-c", "command -v \"$0\"", program}).Wait() == 0;
}

std::string Process::Built(const std::string& program) {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(program);
}

std::string Process::ReadLine() {
    std::string line;
    for (char c = 0; c != '\n' && read(m_pipe, &c, 1) == 1;) line += c;
    return line;
}

void Process::Signal(int signal) const {
    // `kill` with 0 would signal the test's own process group.
    if (m_pid != 0) kill(m_pid, signal);
}

int Process::Wait() {
    // Drained first, because a child blocked on a full pipe never exits.
    for (std::string line = ReadLine(); !line.empty(); line = ReadLine()) m_output += line;
    int status = 0;
    if (m_pid != 0) waitpid(std::exchange(m_pid, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace test
