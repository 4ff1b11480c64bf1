#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

namespace nettest {

// A small HTTP server on 127.0.0.1 with the replies the tests need, on its own threads.
class LocalServer {
public:
    static constexpr std::size_t kBigReply = 2u << 20;

    LocalServer() {
        server_.Get("/text", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("hello, runner", "text/plain");
        });
        server_.Get("/json", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(R"({"coins": 12, "name": "Vellora"})", "application/json");
        });
        server_.Get("/ordered", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(R"({"zeta": 1, "alpha": {"second": 2, "first": 1}, "mid": 3})", "application/json");
        });
        server_.Get("/badjson", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("{\"coins\": 12,", "application/json");
        });
        server_.Get("/image", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16), "image/png");
        });
        server_.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(kBigReply, 'x'), "text/plain");
        });
        server_.Get("/bigchunked", [](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("text/plain", [](std::size_t offset, httplib::DataSink& sink) {
                const std::string chunk(64 * 1024, 'y');
                if (offset >= kBigReply) {
                    sink.done();
                } else {
                    sink.write(chunk.data(), chunk.size());
                }
                return true;
            });
        });
        server_.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(mutex_);
            wake_.wait_for(lock, std::chrono::seconds(3), [this] { return stopping_; });
            res.set_content("late", "text/plain");
        });
        server_.Get("/tofile", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("file:///etc/hostname");
        });
        server_.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            nlohmann::json reply;
            reply["body"] = req.body;
            reply["params"] = nlohmann::json::object();
            for (const auto& [name, value] : req.params) reply["params"][name] = value;
            res.set_content(reply.dump(), "application/json");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        for (int i = 0; i < 500 && !server_.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }

    ~LocalServer() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        server_.stop();
        thread_.join();
    }

    bool Running() const { return port_ > 0 && server_.is_running(); }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

private:
    httplib::Server server_;
    int port_ = -1;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
};

}  // namespace nettest
