#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"

// The editor's client of the level server: it uploads one record's JSON text at a time, and
// tells the editor about downloaded, renamed and deleted records through its events.
// The transfers themselves come with the server's form-post requests; until then an upload is
// kept here, in order, so nothing handed to the store is lost.
class REDataStore {
public:
    struct Upload {
        std::string name;
        std::string data;
        bool isTile;
    };

    static REDataStore& Instance();

    // Uploads a record: a tile when isTile, else a segment.
    void Add(const std::string& name, const std::string& data, bool isTile);
    // The full download: it only says so in the log.
    void Load();
    const std::vector<Upload>& PendingUploads() const { return m_Pending; }

    engine::Event<const std::string&, const std::string&> OnTileLoad;
    engine::Event<const std::string&, const std::string&> OnSegmentLoad;
    engine::Event<const std::string&, bool> OnDeleteResponse;
    engine::Event<const std::string&, const std::string&, bool> OnRenameSuccess;

    static void ResetForTests();

private:
    std::vector<Upload> m_Pending;
};
