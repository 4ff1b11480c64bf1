/*
 * Keeps the table of loaded tiles and fills it from the tiles file. Awake registers the loader,
 * and the static calls reach it through that reference. A load parses the source, reads its
 * records in file order into a fresh table and swaps it in at the end.
 */
#include "leveldata/ZKTileLoader.h"

#include "leveldata/JSONNode.h"
#include "leveldata/LevelDataError.h"
#include "leveldata/LevelEnums.h"
#include "leveldata/LevelFields.h"
#include "leveldata/LevelSource.h"

void ZKTileLoader::Awake() { m_Instance = this; }

void ZKTileLoader::OnDestroy() {
    // A loader that is no longer the registered one leaves the reference to its successor alone.
    if (m_Instance.Get() == this) m_Instance.Reset();
}

void ZKTileLoader::Load(const std::string& filename) {
    if (ZKTileLoader* loader = m_Instance.Get()) loader->LoadNonStatic(filename);
}

const ZKTileLoader::TileTable* ZKTileLoader::tileList() {
    ZKTileLoader* loader = m_Instance.Get();
    return loader ? &loader->dict : nullptr;
}

void ZKTileLoader::LoadNonStatic(const std::string& filename) {
    const LevelSource source = LevelSource::Open(filename, "tempeditorfile_tiles.json");
    LevelRecordPlace top{source.name, ""};
    const JSONNode root = source.Parse();
    const std::vector<JSONNode>& tiles = LevelFields(root, top).List("Tiles");
    TileTable fresh;
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        LevelRecordPlace place{source.name, "tile " + std::to_string(i)};
        const std::string& name = LevelFields(tiles[i], place).Text("Name");
        // Until the name is read, errors can give only the index, as in "tile 4".
        place.record = "tile \"" + name + "\" (index " + std::to_string(i) + ")";
        std::shared_ptr<ZKTile> tile = ReadTile(tiles[i], place);
        if (!fresh.emplace(tile->Name, tile).second) place.Fail("Name", "a tile of this name comes earlier in the file");
    }
    // The old table goes when fresh leaves scope; tiles still shared by segments live on.
    dict.swap(fresh);
}
