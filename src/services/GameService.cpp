/*
 * Records each call before looking up a failure, so throwing calls are listed too, and a
 * configured failure wins over a configured answer.
 */
#include "services/GameService.h"

std::string GameService::Invoke(const std::string& method, const std::vector<std::string>& args) {
    calls_.push_back({method, args});
    if (auto failure = failures_.find(method); failure != failures_.end()) throw GameServiceError(failure->second);
    auto answer = answers_.find(method);
    return answer != answers_.end() ? answer->second : std::string{};
}

void GameService::Reset() {
    calls_.clear();
    answers_.clear();
    failures_.clear();
}
