#include "editor/REDataStore.h"

#include <algorithm>
#include <memory>

#include "editor/LevelStoreAccess.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "foundation/util/ZKDebug.h"
#include "leveldata/RENameRules.h"
#include "services/ZKPHPRequest.h"

using Zentrik::Network::ZKPHPRequest;

namespace {

using Type = ZKPHPRequest::PHPResponseType;

// Counts a request from its send to its answer, also when its routine is stopped on the way.
class InProgress {
public:
    InProgress() { ++REDataStore::RequestsInProgress; }
    ~InProgress() { --REDataStore::RequestsInProgress; }
    InProgress(const InProgress&) = delete;
    InProgress& operator=(const InProgress&) = delete;
};

// Clears the download flag at the end of a download, however it ends.
class Downloading {
public:
    Downloading() { REDataStore::IsDownloadingNewData = true; }
    ~Downloading() { REDataStore::IsDownloadingNewData = false; }
    Downloading(const Downloading&) = delete;
    Downloading& operator=(const Downloading&) = delete;
};

const char* Kind(bool isTile) { return isTile ? "1" : "0"; }

bool Succeeded(ZKPHPRequest& request) { return !request.DidErrorOccur() && request.ResponseType == Type::success; }

// The request with its function, or none (logged) when no store can be reached.
std::unique_ptr<ZKPHPRequest> NewRequest(const char* function) {
    std::string why;
    std::string url = LevelStoreAccess::RequestURL(&why);
    if (url.empty()) {
        ZKDebug::LogNetworkAction(std::string("REDataStore: ") + function + " not sent: " + why, true);
        return nullptr;
    }
    return std::make_unique<ZKPHPRequest>(std::move(url), function);
}

}  // namespace

// ---- Addresses

std::string REDataStore::BackendURL() { return LevelStoreAccess::LocalAddress(); }

std::string REDataStore::PublicBackendURL() { return LevelStoreAccess::PublicAddress(); }

std::string REDataStore::APIURL() { return LevelStoreAccess::RequestURL(nullptr); }

// ---- The store and its runner

REDataStore& REDataStore::Instance() {
    if (!s_Instance) s_Instance = new REDataStore();
    return *s_Instance;
}

REDataStore::AsyncRunner* REDataStore::AsyncRunner::GetRunner() {
    if (!Runner) {
        ZKDebug::Log("MAKE RUNNER");
        engine::GameObject* object = engine::GameObject::Create("AsyncRunner");
        Runner = object->AddComponent<AsyncRunner>();
        engine::DontDestroyOnLoad(object);
        ZKDebug::Log("RUNNER MADE");
    }
    return Runner.Get();
}

void REDataStore::StartOnRunner(engine::Routine routine) { AsyncRunner::GetRunner()->StartRoutine(std::move(routine)); }

void REDataStore::ResetForTests() {
    // The routines go first: they belong to the store that is dropped.
    if (AsyncRunner* runner = AsyncRunner::Runner.Get()) {
        runner->StopAllRoutines();
        engine::Destroy(runner->gameObject());
    }
    AsyncRunner::Runner = nullptr;
    delete s_Instance;
    s_Instance = nullptr;
    IsDownloadingNewData = false;
    RequestsInProgress = 0;
}

// ---- Requests

void REDataStore::Add(const std::string& name, const std::string& data, bool isTile) {
    // The record's text is the request's body, which stays out of the log.
    ZKDebug::Log("Add " + name + " " + (isTile ? "True" : "False"));
    if (const auto upload = FindUpload(name, isTile); upload != m_Pending.end()) {
        upload->data = data;
        upload->newerWaits = true;
        return;
    }
    m_Pending.push_back({name, data, isTile, false});
    StartOnRunner(_Async_Add(name, data, isTile));
}

void REDataStore::Delete(const std::string& name, bool isTile) { StartOnRunner(_Async_Delete(name, isTile)); }

void REDataStore::Rename(const std::string& src, const std::string& dest, bool isTile) {
    StartOnRunner(_Async_Rename(src, dest, isTile));
}

void REDataStore::Load() {
    ZKDebug::Log("Load");
    StartOnRunner(_Async_Load());
}

void REDataStore::Load(const std::string&, const std::string&, bool) {}

std::vector<REDataStore::Upload>::iterator REDataStore::FindUpload(const std::string& name, bool isTile) {
    return std::find_if(m_Pending.begin(), m_Pending.end(),
                        [&](const Upload& upload) { return upload.name == name && upload.isTile == isTile; });
}

void REDataStore::UploadEnded(const std::string& name, bool isTile, bool sendNewer) {
    const auto upload = FindUpload(name, isTile);
    if (upload == m_Pending.end()) return;
    if (sendNewer && upload->newerWaits) {
        upload->newerWaits = false;
        StartOnRunner(_Async_Add(upload->name, upload->data, upload->isTile));
        return;
    }
    m_Pending.erase(upload);
}

engine::Routine REDataStore::_Async_Add(std::string name, std::string data, bool isTile) {
    // A routine stopped on its way (its runner gone) still lets the record go up again later.
    struct Release {
        REDataStore* store;
        const std::string& name;
        bool isTile;
        bool answered = false;
        ~Release() {
            if (!answered) store->UploadEnded(name, isTile, false);
        }
    } release{this, name, isTile};
    ZKDebug::Log("ADD TIME");
    std::unique_ptr<ZKPHPRequest> request = NewRequest("level/add");
    if (request) {
        request->AddKeyValue("n", name);
        request->AddKeyValue("d", data);
        request->AddKeyValue("t", Kind(isTile));
        {
            const InProgress counted;
            co_await request->PerformRequest(UsingPOST);
        }
        if (!request->JSONData.is_null()) ZKDebug::Log("DATA THINGY " + request->JSONData.dump());
        if (Succeeded(*request)) {
            ZKDebug::Log(std::string("Successfully updated ") + (isTile ? "tile: " : "segment: ") + name);
            OnAddSuccess.Invoke(name, data, isTile);
        }
    }
    release.answered = true;
    UploadEnded(name, isTile, true);
}

engine::Routine REDataStore::_Async_Delete(std::string name, bool isTile) {
    std::unique_ptr<ZKPHPRequest> request = NewRequest("level/delete");
    if (!request) co_return;
    request->AddKeyValue("n", name);
    request->AddKeyValue("t", Kind(isTile));
    {
        const InProgress counted;
        co_await request->PerformRequest(UsingPOST);
    }
    if (Succeeded(*request)) OnDeleteResponse.Invoke(name, isTile);
}

engine::Routine REDataStore::_Async_Rename(std::string src, std::string dest, bool isTile) {
    std::unique_ptr<ZKPHPRequest> request = NewRequest("level/rename");
    if (!request) co_return;
    request->AddKeyValue("o", src);
    request->AddKeyValue("n", dest);
    request->AddKeyValue("t", Kind(isTile));
    {
        const InProgress counted;
        co_await request->PerformRequest(UsingPOST);
    }
    if (Succeeded(*request)) OnRenameSuccess.Invoke(src, dest, isTile);
}

engine::Routine REDataStore::_Async_Load() {
    ZKDebug::Log("_Async_Load");
    const Downloading downloading;
    std::unique_ptr<ZKPHPRequest> request = NewRequest("level/loadAll");
    if (!request) co_return;
    {
        const InProgress counted;
        co_await request->PerformRequest(UsingPOST);
    }
    if (!Succeeded(*request) || !request->JSONData.is_object()) co_return;
    const nlohmann::ordered_json& fR = request->JSONData["fR"];
    HandOut(fR, "t", true);
    HandOut(fR, "s", false);
}

engine::Routine REDataStore::_Async_Load(std::string, std::string, bool) { co_return; }

void REDataStore::HandOut(const nlohmann::ordered_json& fR, const char* member, bool isTile) {
    const char* kind = isTile ? "tile" : "segment";
    const auto found = fR.find(member);
    if (found == fR.end()) return;
    if (!found->is_object()) {
        ZKDebug::LogWarning(std::string("REDataStore: the download's ") + kind + " list is not an object; none taken");
        return;
    }
    std::size_t count = 0;
    for (const auto& [name, value] : found->items()) {
        if (count == MaxRecords) {
            ZKDebug::LogWarning(std::string("REDataStore: the download holds more than ") + std::to_string(MaxRecords) +
                                " " + kind + "s; the rest are not taken");
            return;
        }
        // A name that could not be written back into a level file is not taken in.
        if (const std::string problem = RENameRules::Problem(name); !problem.empty()) {
            ZKDebug::LogWarning(std::string("REDataStore: a downloaded ") + kind + " is skipped: " + problem);
            continue;
        }
        if (!value.is_string() || value.get_ref<const std::string&>().size() > MaxRecordBytes) {
            ZKDebug::LogWarning(std::string("REDataStore: the downloaded ") + kind + " \"" + name +
                                "\" is skipped: it is not a text of at most " + std::to_string(MaxRecordBytes) + " bytes");
            continue;
        }
        ++count;
        (isTile ? OnTileLoad : OnSegmentLoad).Invoke(name, value.get_ref<const std::string&>());
    }
}
