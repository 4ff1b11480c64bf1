#pragma once

#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace servicetest {

// How the server answers every request.
enum class Fault {
    Normal,     // the answer set for the path
    Status500,  // an error page with status 500
    Slow,       // nothing until the server stops (clients time out first)
    NotJson,    // a page that is no JSON
    WrongCase,  // the answer with its member names in capitals
    Empty,      // status 200, no body
};

// What the server was sent.
struct Received {
    std::string method;
    std::string target;  // path and query, as sent
    std::string path;
    std::multimap<std::string, std::string> query;
    std::multimap<std::string, std::string> form;
    std::string body;
};

// A local HTTP server on 127.0.0.1 (a port of its own) standing in for the services' servers:
// it answers each path as told, or with one of the faults, and notes every request.
class ServiceServer {
public:
    ServiceServer() {
        auto handle = [this](const httplib::Request& req, httplib::Response& res) { Handle(req, res); };
        server_.Get(".*", handle);
        server_.Post(".*", handle);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        for (int i = 0; i < 500 && !server_.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ~ServiceServer() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        server_.stop();
        thread_.join();
    }
    ServiceServer(const ServiceServer&) = delete;
    ServiceServer& operator=(const ServiceServer&) = delete;

    bool Running() const { return port_ > 0 && server_.is_running(); }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

    // The body (and its type) a path answers with; paths not set answer 404.
    void Answer(const std::string& path, std::string body, std::string type = "application/json") {
        std::lock_guard lock(mutex_);
        answers_[path] = {std::move(body), std::move(type), {}};
    }
    void AnswerBytes(const std::string& path, std::string bytes, std::string type) { Answer(path, std::move(bytes), std::move(type)); }
    void AnswerStatus(const std::string& path, int status, std::string body = {}) {
        std::lock_guard lock(mutex_);
        answers_[path] = {std::move(body), "text/plain", status};
    }
    void SetFault(Fault fault) {
        std::lock_guard lock(mutex_);
        fault_ = fault;
    }

    std::vector<Received> Requests() const {
        std::lock_guard lock(mutex_);
        return received_;
    }
    std::vector<Received> RequestsTo(const std::string& path) const {
        std::vector<Received> out;
        for (auto& r : Requests()) {
            if (r.path == path) out.push_back(r);
        }
        return out;
    }

    // An address on 127.0.0.1 where nothing listens: connections are refused.
    static std::string RefusedUrl(const std::string& path) {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        socklen_t length = sizeof(address);
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
        ::close(fd);
        return "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + path;
    }

private:
    struct Reply {
        std::string body;
        std::string type;
        int status = 0;  // 0: 200
    };

    static std::string Upper(std::string text) {
        for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return text;
    }

    // Member names in capitals: every quoted text followed by a colon.
    static std::string UpperMembers(const std::string& json) {
        std::string out;
        std::size_t i = 0;
        while (i < json.size()) {
            if (json[i] != '"') {
                out += json[i++];
                continue;
            }
            const std::size_t end = json.find('"', i + 1);
            if (end == std::string::npos) return out + json.substr(i);
            std::string quoted = json.substr(i, end - i + 1);
            std::size_t next = end + 1;
            while (next < json.size() && json[next] == ' ') ++next;
            out += next < json.size() && json[next] == ':' ? Upper(quoted) : quoted;
            i = end + 1;
        }
        return out;
    }

    void Handle(const httplib::Request& req, httplib::Response& res) {
        Received r;
        r.method = req.method;
        r.target = req.target;
        r.path = req.path;
        r.body = req.body;
        const std::size_t q = req.target.find('?');
        httplib::Params query;
        if (q != std::string::npos) httplib::detail::parse_query_text(req.target.substr(q + 1), query);
        r.query.insert(query.begin(), query.end());
        if (req.method == "POST") {
            httplib::Params form;
            httplib::detail::parse_query_text(req.body, form);
            r.form.insert(form.begin(), form.end());
        }
        std::unique_lock lock(mutex_);
        received_.push_back(r);
        switch (fault_) {
            case Fault::Status500: res.status = 500; res.set_content("<html>Internal Server Error</html>", "text/html"); return;
            case Fault::Slow: wake_.wait_for(lock, std::chrono::seconds(10), [this] { return stopping_; }); res.set_content("{}", "application/json"); return;
            case Fault::NotJson: res.set_content("<html><body>Welcome</body></html>", "text/html"); return;
            case Fault::Empty: res.status = 200; return;
            default: break;
        }
        const auto it = answers_.find(req.path);
        if (it == answers_.end()) {
            res.status = 404;
            return;
        }
        if (it->second.status != 0) res.status = it->second.status;
        res.set_content(fault_ == Fault::WrongCase ? UpperMembers(it->second.body) : it->second.body, it->second.type);
    }

    httplib::Server server_;
    int port_ = -1;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    Fault fault_ = Fault::Normal;
    std::map<std::string, Reply> answers_;
    std::vector<Received> received_;
};

}  // namespace servicetest
