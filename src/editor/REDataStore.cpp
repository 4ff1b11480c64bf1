/*
 * Keeps uploads in an ordered list inside one store created on first use; the other requests only
 * write to the log.
 */
#include "editor/REDataStore.h"

#include <memory>

#include "foundation/util/ZKDebug.h"

namespace {
std::unique_ptr<REDataStore>& Slot() {
    static std::unique_ptr<REDataStore> instance;
    return instance;
}
}  // namespace

REDataStore& REDataStore::Instance() {
    if (!Slot()) Slot() = std::make_unique<REDataStore>();
    return *Slot();
}

void REDataStore::Add(const std::string& name, const std::string& data, bool isTile) {
    for (Upload& upload : m_Pending) {
        // Name and kind must both match, so a tile and a segment of the same name wait as separate
        // entries.
        if (upload.name == name && upload.isTile == isTile) {
            upload.data = data;
            return;
        }
    }
    m_Pending.push_back({name, data, isTile});
}

void REDataStore::Load() { ZKDebug::Log("Load"); }

void REDataStore::Delete(const std::string&, bool) { ZKDebug::LogWarning("[Network] level/delete: not sent"); }

void REDataStore::Rename(const std::string&, const std::string&, bool) {
    ZKDebug::LogWarning("[Network] level/rename: not sent");
}

// Pending uploads and event subscribers go with the store, and references taken from Instance()
// dangle afterwards.
void REDataStore::ResetForTests() { Slot().reset(); }
