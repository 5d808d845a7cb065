/*
 * Runs an HTTP server on its own thread so that a test can fetch over a real connection. The test
 * thread sets the reply and the server thread reads it, both under one mutex, so a body is never
 * sent with another reply's status.
 */
#pragma once

#include <httplib.h>

#include <chrono>
#include <mutex>
#include <string>
#include <thread>

namespace tikkel::test {

// A local HTTP server answering GET /config with whatever the test last set.
class LoopbackServer {
public:
    LoopbackServer() {
        server_.Get("/config", [this](const httplib::Request&, httplib::Response& response) {
            std::lock_guard lock(mutex_);
            response.status = status_;
            response.set_content(body_, "application/json");
        });
        // Binding before the thread starts fixes the port, so url() is valid once the constructor
        // returns.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LoopbackServer() {
        // Stopping comes first, because join would otherwise wait forever on the listening loop.
        server_.stop();
        thread_.join();
    }
    void Serve(std::string body, int status = 200) {
        std::lock_guard lock(mutex_);
        body_ = std::move(body);
        status_ = status;
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/config"; }

private:
    httplib::Server server_;
    std::thread thread_;
    std::mutex mutex_;
    std::string body_ = "{}";
    int status_ = 200;
    int port_ = 0;
};

}  // namespace tikkel::test
