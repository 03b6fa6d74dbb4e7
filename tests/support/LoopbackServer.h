#pragma once

#include <httplib.h>

#include <string>
#include <thread>

namespace test {

/// Serves the routes that `server` already has on a free local port, for as long as it lives.
class LoopbackServer {
public:
    explicit LoopbackServer(httplib::Server& server)
        : m_server(server),
          m_port(server.bind_to_any_port("127.0.0.1")),
          m_thread([&server] { server.listen_after_bind(); }) {
        setenv("no_proxy", "127.0.0.1", 1);
        while (!server.is_running()) std::this_thread::yield();
    }
    ~LoopbackServer() {
        m_server.stop();
        m_thread.join();
    }

    std::string Url(const std::string& path, const std::string& scheme = "http") const {
        return scheme + "://127.0.0.1:" + std::to_string(m_port) + path;
    }

private:
    httplib::Server& m_server;
    int m_port;
    std::thread m_thread;
};

}  // namespace test
