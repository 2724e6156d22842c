/*
 * Serves HTTP from a background thread for as long as the object lives, so that tests can make
 * real requests.
 */
#pragma once

#include <fmt/core.h>
#include <httplib.h>

#include <thread>

namespace korvel {

/// Runs a server on a free port of the loopback interface.
class Listening {
public:
    // Returns only once the server is running, so a first request cannot come too early.
    explicit Listening(httplib::Server& server)
        : server(server),
          port(server.bind_to_any_port("127.0.0.1")),
          thread([&server] { server.listen_after_bind(); }) {
        while (!server.is_running()) std::this_thread::yield();
    }
    ~Listening() {
        // The thread sits in listen_after_bind until the server stops, so joining it first would
        // wait forever.
        server.stop();
        thread.join();
    }

    std::string Url(std::string_view path, std::string_view scheme = "http") const {
        return fmt::format("{}://127.0.0.1:{}{}", scheme, port, path);
    }

private:
    // Only referenced, so the server must outlive this object. The order of the members matters
    // too: the port is bound before the thread starts to listen.
    httplib::Server& server;
    int port;
    std::thread thread;
};

}  // namespace korvel
