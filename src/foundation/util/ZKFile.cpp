/*
 * Keeps texts by path in one static map that writers and readers share, so a write must come
 * before the read that wants it; Exists tells beforehand whether ReadAllText would throw.
 */
#include "foundation/util/ZKFile.h"

void ZKFile::WriteAllText(std::string_view path, std::string_view contents) {
    const auto it = m_FakeFileIO.find(path);
    if (it != m_FakeFileIO.end()) {
        it->second.assign(contents);
    } else {
        m_FakeFileIO.emplace(std::string(path), std::string(contents));
    }
}

bool ZKFile::Exists(std::string_view path) { return m_FakeFileIO.find(path) != m_FakeFileIO.end(); }

std::string ZKFile::ReadAllText(std::string_view path) {
    const auto it = m_FakeFileIO.find(path);
    if (it == m_FakeFileIO.end()) throw MissingEntryError(std::string(path));
    return it->second;
}

void ZKFile::ClearForTests() { m_FakeFileIO.clear(); }
