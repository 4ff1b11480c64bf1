#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"

// The editor's client of the level server: it uploads one record's JSON text at a time, and
// tells the editor about downloaded, renamed and deleted records through its events.
// The transfers themselves come with the server's form-post requests; until then an upload is
// kept here, in order, so nothing handed to the store is lost. A record is unsaved until the
// server confirms its upload (OnAddSuccess), so an upload that fails goes again at the next save.
class REDataStore {
public:
    struct Upload {
        std::string name;
        std::string data;
        bool isTile;
    };

    static REDataStore& Instance();

    // Uploads a record: a tile when isTile, else a segment. A record still waiting to go keeps
    // its place and goes with the newer text.
    void Add(const std::string& name, const std::string& data, bool isTile);
    // The full download: it only says so in the log.
    void Load();
    // Asks the server to delete a record; OnDeleteResponse follows once it has. Until the
    // transfers come, nothing is sent and so nothing answers.
    void Delete(const std::string& name, bool isTile);
    // Asks the server to rename a record; OnRenameSuccess follows once it has. As Delete.
    void Rename(const std::string& src, const std::string& dest, bool isTile);
    const std::vector<Upload>& PendingUploads() const { return m_Pending; }

    engine::Event<const std::string&, const std::string&> OnTileLoad;
    engine::Event<const std::string&, const std::string&> OnSegmentLoad;
    engine::Event<const std::string&, bool> OnDeleteResponse;
    engine::Event<const std::string&, const std::string&, bool> OnRenameSuccess;
    // The server has the record: its name, the text that was sent and whether it is a tile.
    engine::Event<const std::string&, const std::string&, bool> OnAddSuccess;

    static void ResetForTests();

private:
    std::vector<Upload> m_Pending;
};
