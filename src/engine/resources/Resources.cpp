/*
 * Finds files below an ordered list of roots and hands them out as text, bytes, JSON or shared
 * template trees. Each loader goes through FindFile, which checks the path and settles which root
 * and ending win. LoadTemplate builds a tree with ObjectLoader and caches it by path;
 * templateChain_ holds the paths still being built, so that nested loads can detect a loop. All
 * state is static and has no locking, so calls must not overlap across threads.
 */
#include "engine/resources/Resources.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/core/FieldTraits.h"
#include "engine/core/GameObject.h"
#include "engine/scene/ObjectLoader.h"

namespace engine {

namespace fs = std::filesystem;

std::vector<fs::path> Resources::roots_;
std::map<std::string, std::shared_ptr<GameObject>, std::less<>> Resources::templates_;
std::vector<std::function<void()>> Resources::unloadHooks_;
std::vector<std::string> Resources::templateChain_;

void Resources::SetRoots(std::vector<fs::path> roots) { roots_ = std::move(roots); }

// An empty list means that no roots are chosen yet, so setting an empty list also brings back the
// defaults on the next call.
const std::vector<fs::path>& Resources::Roots() {
    if (roots_.empty()) UseDefaultRoots();
    return roots_;
}

// Folders from the environment come before the built-in ones, so their files win. A value of
// "/a::/b" gives /a and /b, the empty item being skipped.
void Resources::UseDefaultRoots() {
    std::vector<fs::path> roots;
    if (const char* env = std::getenv("VELLORA_RESOURCES"); env && *env) {
        std::stringstream list(env);
        std::string item;
        while (std::getline(list, item, ':')) {
            if (!item.empty()) roots.emplace_back(item);
        }
    }
    roots.emplace_back(VELLORA_RESOURCE_DIR);
    roots.emplace_back(VELLORA_GENERATED_RESOURCE_DIR);
    roots_ = std::move(roots);
}

namespace {
// Compares whole path parts, so "a/..b" passes while "a/../b" is refused, although it would end up
// inside. The root name test catches drive-relative paths such as "C:x" on Windows.
bool StaysInside(std::string_view path) {
    if (path.empty()) return false;
    const fs::path p{std::string(path)};
    if (p.is_absolute() || p.has_root_name()) return false;
    for (const auto& part : p) {
        if (part == "..") return false;
    }
    return true;
}

// Binary mode keeps the bytes unchanged. An empty file gives an empty string, and nullopt means it
// could not be opened.
std::optional<std::string> ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
}  // namespace

std::optional<fs::path> Resources::FindFile(std::string_view path, const std::vector<std::string>& endings) {
    if (!StaysInside(path)) return std::nullopt;
    // Roots are the outer loop, so an earlier root wins with any ending: for {"", ".json"}, x.json
    // in the first root beats a plain x in the second.
    for (const auto& root : Roots()) {
        for (const auto& ending : endings) {
            fs::path candidate = root / (std::string(path) + ending);
            std::error_code ec;
            // The error_code overload makes an unreadable candidate count as absent instead of
            // throwing.
            if (fs::is_regular_file(candidate, ec)) return candidate;
        }
    }
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    auto file = FindFile(path, {"", ".json", ".txt", ".xml", ".bytes"});
    if (!file) return std::nullopt;
    return ReadFile(*file);
}

std::optional<std::vector<unsigned char>> Resources::LoadBytes(std::string_view path,
                                                               const std::vector<std::string>& endings) {
    auto file = FindFile(path, endings);
    if (!file) return std::nullopt;
    auto text = ReadFile(*file);
    if (!text) return std::nullopt;
    return std::vector<unsigned char>(text->begin(), text->end());
}

std::optional<nlohmann::json> Resources::LoadJson(std::string_view path) {
    auto file = FindFile(path, {".json", ""});
    if (!file) return std::nullopt;
    auto text = ReadFile(*file);
    if (!text) return std::nullopt;
    return ParseJson(*text, file->string());
}

nlohmann::json Resources::ParseJson(const std::string& text, const std::string& name) {
    // The parser itself keeps its own stack, but everything that walks the tree afterwards
    // (object builders, copies, dumps) recurses, so depth is refused at the door.
    const auto limit = [&name](int depth, nlohmann::json::parse_event_t event, nlohmann::json&) {
        const bool opens = event == nlohmann::json::parse_event_t::object_start ||
                           event == nlohmann::json::parse_event_t::array_start;
        // The outermost container opens at depth 0, so depths 0 to 127 pass and the 129th nested
        // level is refused.
        if (opens && depth >= kMaxJsonDepth) {
            throw LoadError(name + ": nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
        }
        return true;
    };
    try {
        return nlohmann::json::parse(text, limit);
    } catch (const nlohmann::json::parse_error& e) {
        throw LoadError(name + ": not valid JSON: " + e.what());
    }
}

namespace {
std::string ChainText(const std::vector<std::string>& chain, std::string_view last) {
    std::string text;
    for (const auto& link : chain) text += link + " -> ";
    return text + std::string(last);
}

// Keeps a template's path on the chain while it is built, however the build ends.
class ChainLink {
public:
    // The destructor pops the last entry, so links must end in the reverse order of their
    // creation. A copy would pop twice, which is why copying is deleted.
    ChainLink(std::vector<std::string>& chain, std::string_view path) : chain_(chain) { chain_.emplace_back(path); }
    ~ChainLink() { chain_.pop_back(); }
    ChainLink(const ChainLink&) = delete;
    ChainLink& operator=(const ChainLink&) = delete;

private:
    std::vector<std::string>& chain_;
};
}  // namespace

std::shared_ptr<GameObject> Resources::LoadTemplate(std::string_view path) {
    if (auto it = templates_.find(path); it != templates_.end()) return it->second;
    auto file = FindFile(path, {".json"});
    if (!file) return nullptr;
    // Searched before this path is added, or each template would find itself. If A needs B and B
    // needs A, the chain is A, B and the message ends in "A -> B -> A".
    if (std::find(templateChain_.begin(), templateChain_.end(), path) != templateChain_.end()) {
        throw LoadError(file->string() + ": template starts from itself: " + ChainText(templateChain_, path));
    }
    // With 32 templates already under construction, the next one is refused.
    if (templateChain_.size() >= kMaxTemplateChain) {
        throw LoadError(file->string() + ": templates built from templates more than " +
                        std::to_string(kMaxTemplateChain) + " deep: " + ChainText(templateChain_, path));
    }
    ChainLink link(templateChain_, path);
    auto json = LoadJson(path);
    if (!json) return nullptr;
    ObjectLoader loader(file->string());
    std::shared_ptr<GameObject> root = loader.BuildRoot(*json);
    // References are resolved once the whole tree exists, and the tree is cached only after that,
    // so a build that throws leaves no entry behind.
    loader.ResolveReferences();
    templates_.emplace(std::string(path), root);
    return root;
}

// Asks only the cache; a template that exists on disk but has not been loaded gives false.
bool Resources::TemplateLoaded(std::string_view path) { return templates_.find(path) != templates_.end(); }

void Resources::AddUnloadHook(std::function<void()> hook) { unloadHooks_.push_back(std::move(hook)); }

void Resources::UnloadUnusedAssets() {
    for (auto it = templates_.begin(); it != templates_.end();) {
        // A count of 1 means that only the cache still holds the template.
        if (it->second.use_count() == 1) {
            it = templates_.erase(it);
        } else {
            ++it;
        }
    }
    // Hooks run last, when the dropped templates have already let go of what they held. A hook
    // must not add another hook, since growing the vector would invalidate this loop.
    for (const auto& hook : unloadHooks_) hook();
}

// Trees held elsewhere live on, but the next load of their path builds a separate object.
void Resources::ClearCache() { templates_.clear(); }

}  // namespace engine
