#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

// The editor's client of the level store: it uploads one record's JSON text, deletes or renames
// a record by name, and downloads every record at once, handing each to the editor through its
// events. Each operation is one form post in a routine on a hidden runner that outlives scene
// changes. The store's address and token are read when a request is made (LevelStoreAccess).
//
// A record is unsaved until the store confirms its upload (OnAddSuccess). One upload of a record
// is on its way at a time: a newer text handed over meanwhile waits and goes once the first is
// answered, so the store never ends up holding an older text that overtook a newer one.
class REDataStore {
public:
    // The hidden behaviour the store's routines run on.
    class AsyncRunner : public engine::Behaviour {
    public:
        static inline engine::Ref<AsyncRunner> Runner;
        // The runner, made (in an object of its own that survives scene loads) when absent.
        static AsyncRunner* GetRunner();
    };

    struct Upload {
        std::string name;
        // The newest text handed over for the record.
        std::string data;
        bool isTile = false;
        // That text has not been sent yet: it goes once the upload on its way is answered.
        bool newerWaits = false;
    };

    // Set while the full download waits for its answer and hands out records.
    static inline bool IsDownloadingNewData = false;
    // Requests sent and not yet answered.
    static inline std::int32_t RequestsInProgress = 0;
    static constexpr bool UsingPOST = true;
    // The records the full download hands out are capped: no more than MaxRecords of each kind,
    // none whose text is longer than MaxRecordBytes (the reply itself is capped by the engine).
    static constexpr std::size_t MaxRecords = 10000;
    static constexpr std::size_t MaxRecordBytes = 1u << 20;

    // A designer's own store (the local level store), when one is set.
    static std::string BackendURL();
    // The public store.
    static std::string PublicBackendURL();
    // Where every request goes, with the token; empty when no store can be reached.
    static std::string APIURL();

    static REDataStore& Instance();

    // Uploads a record: a tile when isTile, else a segment.
    void Add(const std::string& name, const std::string& data, bool isTile);
    void Delete(const std::string& name, bool isTile);
    void Rename(const std::string& src, const std::string& dest, bool isTile);
    // The full download: every tile, then every segment, through OnTileLoad and OnSegmentLoad.
    void Load();
    // Does nothing.
    void Load(const std::string& name, const std::string& data, bool isTile);
    // Uploads handed over and not yet answered, in the order they were first handed over.
    const std::vector<Upload>& PendingUploads() const { return m_Pending; }

    engine::Routine _Async_Add(std::string name, std::string data, bool isTile);
    engine::Routine _Async_Delete(std::string name, bool isTile);
    engine::Routine _Async_Rename(std::string src, std::string dest, bool isTile);
    engine::Routine _Async_Load();
    engine::Routine _Async_Load(std::string name, std::string data, bool isTile);

    engine::Event<const std::string&, const std::string&> OnTileLoad;
    engine::Event<const std::string&, const std::string&> OnSegmentLoad;
    engine::Event<const std::string&, bool> OnDeleteResponse;
    engine::Event<const std::string&, const std::string&, bool> OnRenameSuccess;
    // The store has the record: its name, the text that was sent and whether it is a tile.
    engine::Event<const std::string&, const std::string&, bool> OnAddSuccess;

    // Stops every request on its way and drops the store with its subscriptions.
    static void ResetForTests();

private:
    void StartOnRunner(engine::Routine routine);
    // The upload of a record was answered (or given up): a newer text goes now, or the record
    // leaves the list.
    void UploadEnded(const std::string& name, bool isTile, bool sendNewer);
    std::vector<Upload>::iterator FindUpload(const std::string& name, bool isTile);
    // Raises one event per usable record of fR's member ("t" tiles, "s" segments), in order.
    void HandOut(const nlohmann::ordered_json& fR, const char* member, bool isTile);

    static inline REDataStore* s_Instance = nullptr;
    std::vector<Upload> m_Pending;
};
