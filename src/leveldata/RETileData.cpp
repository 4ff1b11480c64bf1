#include "leveldata/RETileData.h"

#include "editor/RETileInstance.h"
#include "leveldata/LevelEnums.h"
#include "leveldata/LevelText.h"

namespace {

// Writes a node back as JSON. Every value goes out quoted: both readers of the level files take
// values as text whether they were quoted or bare, so the text they read stays the same.
void WriteNode(const JSONNode& node, std::string& out) {
    switch (node.GetKind()) {
        case JSONNode::Kind::Object: {
            out += '{';
            bool first = true;
            for (const auto& [key, value] : node.Members()) {
                if (!first) out += ',';
                first = false;
                out += LevelText::Quote(key);
                out += ':';
                WriteNode(value, out);
            }
            out += '}';
            break;
        }
        case JSONNode::Kind::Array: {
            out += '[';
            for (std::size_t i = 0; i < node.Elements().size(); ++i) {
                if (i != 0) out += ',';
                WriteNode(node.Elements()[i], out);
            }
            out += ']';
            break;
        }
        case JSONNode::Kind::Value:
            out += LevelText::Quote(node.Value());
            break;
        case JSONNode::Kind::Null:
        case JSONNode::Kind::None:
            out += "null";
            break;
    }
}

std::vector<std::string> Keep(const JSONNode& list) {
    std::vector<std::string> kept;
    for (const JSONNode& element : list.Elements()) {
        kept.emplace_back();
        WriteNode(element, kept.back());
    }
    return kept;
}

void AppendList(std::string& out, const char* key, const std::vector<std::string>& elements) {
    out += '"';
    out += key;
    out += "\":[";
    for (std::size_t i = 0; i < elements.size(); ++i) {
        if (i != 0) out += ',';
        out += elements[i];
    }
    out += "],";
}

}  // namespace

void RETileData::SetType(enCellType type) {
    if (type == m_Type) return;
    m_Type = type;
    SendTileTypeChanged();
    m_IsDirty = true;
}

void RETileData::SendTileTypeChanged() {
    // A copy: a subscriber may leave the list while it is told.
    const std::vector<RETileInstance*> subscribers = SubscribedTiles;
    for (RETileInstance* tile : subscribers) tile->OnTileTypeChanged(m_Type);
}

std::string RETileData::ConstructJSONString() const {
    std::string out = "{\"Name\":" + LevelText::Quote(Name) + ",\"Type\":" + LevelText::Quote(LevelEnumName(m_Type)) + ',';
    AppendList(out, "Powerups", m_Kept.Powerups);
    AppendList(out, "Obstacles", m_Kept.Obstacles);
    AppendList(out, "CoinLocations", m_Kept.CoinLocations);
    AppendList(out, "CoinSetData", m_Kept.CoinSetData);
    AppendList(out, "CoinCurveData", m_Kept.CoinCurveData);
    out += "\"CameraEffect\":" + LevelText::Quote(CameraEffect) + '}';
    return out;
}

std::shared_ptr<RETileData> RETileData::CreateFromJSONNode(const JSONNode& tileNode) {
    auto tile = std::make_shared<RETileData>();
    tile->Name = tileNode["Name"].Value();
    if (const auto type = ParseLevelEnum<enCellType>(tileNode["Type"].Value())) tile->m_Type = *type;
    // Taken whatever the type says, so a load followed by a save keeps it.
    tile->CameraEffect = tileNode["CameraEffect"].Value();
    tile->m_Kept.Powerups = Keep(tileNode["Powerups"]);
    tile->m_Kept.Obstacles = Keep(tileNode["Obstacles"]);
    tile->m_Kept.CoinLocations = Keep(tileNode["CoinLocations"]);
    tile->m_Kept.CoinSetData = Keep(tileNode["CoinSetData"]);
    tile->m_Kept.CoinCurveData = Keep(tileNode["CoinCurveData"]);
    tile->m_IsDirty = false;
    return tile;
}
