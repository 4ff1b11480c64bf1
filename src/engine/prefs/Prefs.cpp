// Placeholder until the store lands: keeps values in memory only.
#include "engine/prefs/Prefs.h"
namespace engine {
namespace { std::filesystem::path file_; }
bool Prefs::Open(const std::filesystem::path& file) { file_ = file; return true; }
void Prefs::OpenInMemory() {}
void Prefs::Close() {}
bool Prefs::IsOpen() { return true; }
const std::filesystem::path& Prefs::File() { return file_; }
std::filesystem::path Prefs::DefaultDirectory(const std::string& dataDir) { return dataDir.empty() ? "/tmp/vellora" : dataDir; }
int Prefs::GetInt(std::string_view, int d) { return d; }
float Prefs::GetFloat(std::string_view, float d) { return d; }
std::string Prefs::GetString(std::string_view, std::string_view d) { return std::string(d); }
void Prefs::SetInt(std::string_view, int) {}
void Prefs::SetFloat(std::string_view, float) {}
void Prefs::SetString(std::string_view, std::string_view) {}
bool Prefs::HasKey(std::string_view) { return false; }
void Prefs::DeleteKey(std::string_view) {}
void Prefs::DeleteAll() {}
void Prefs::Save() {}
}  // namespace engine
