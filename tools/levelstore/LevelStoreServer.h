#pragma once

#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "LevelStore.h"

namespace httplib {
class Server;
}

namespace levelstore {

using Fields = std::vector<std::pair<std::string, std::string>>;

// The local level store's HTTP face: form posts to Path on 127.0.0.1, whose query carries the
// access token, calling "level/add", "level/delete", "level/rename" or "level/loadAll" in the
// field "_f", answered as the editor reads them: {"fR":{"m":"<result word>", ...}}. A request
// without the right token is refused with status 403 and touches nothing.
class LevelStoreServer {
public:
    static constexpr const char* Path = "/vkp/api";
    // Larger bodies are refused before they are read: the editor's records are far smaller.
    static constexpr std::size_t MaxRequestBytes = 4u << 20;
    static constexpr std::size_t MaxNameBytes = 200;
    // The editor takes no downloaded record longer than this, so none is stored.
    static constexpr std::size_t MaxRecordBytes = 1u << 20;

    LevelStoreServer(LevelStore& store, std::string token);
    ~LevelStoreServer();
    LevelStoreServer(const LevelStoreServer&) = delete;
    LevelStoreServer& operator=(const LevelStoreServer&) = delete;

    // Listens on 127.0.0.1 at the port (0: a free one) on a thread of its own; false when the
    // port cannot be had.
    bool Start(int port = 0);
    void Stop();
    int Port() const { return port_; }
    // The address the editor posts to, without the token.
    std::string Address() const;

    // The reply text to one call's fields.
    std::string Answer(const Fields& fields);

private:
    LevelStore& store_;
    std::string token_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = -1;
};

// Whether the name can stand for a record: what the editor's names may hold, within the size.
bool IsUsableName(const std::string& name);
// Whether the two texts are equal, in a time that does not depend on where they differ.
bool SameToken(const std::string& a, const std::string& b);

}  // namespace levelstore
