/*
 * Builder calls fill one request held inside the builder and return the builder, so they can be
 * chained before Build copies the result out.
 */
#include "services/AdvertRequest.h"

AdvertRequest::Builder& AdvertRequest::Builder::AddTestDevice(std::string id) {
    request_.testDevices.push_back(std::move(id));
    return *this;
}

AdvertRequest::Builder& AdvertRequest::Builder::AddKeyword(std::string keyword) {
    request_.keywords.push_back(std::move(keyword));
    return *this;
}

AdvertRequest::Builder& AdvertRequest::Builder::SetGender(Gender gender) {
    request_.gender = gender;
    return *this;
}

AdvertRequest::Builder& AdvertRequest::Builder::SetBirthday(Date date) {
    request_.birthday = date;
    return *this;
}

AdvertRequest::Builder& AdvertRequest::Builder::TagForChildDirectedTreatment(bool tag) {
    request_.childDirected = tag;
    return *this;
}

// Appends without looking for the key, so a repeated key is kept twice and Extra returns the value
// added first.
AdvertRequest::Builder& AdvertRequest::Builder::AddExtra(std::string key, std::string value) {
    request_.extras.emplace_back(std::move(key), std::move(value));
    return *this;
}

std::optional<std::string> AdvertRequest::Extra(const std::string& key) const {
    for (const auto& [k, v] : extras) {
        if (k == key) return v;
    }
    return std::nullopt;
}

void AdvertRequest::AddConsent(Builder& builder, std::optional<bool> personalisedAllowed) {
    // An empty optional also differs from true, so a player who has not answered is treated like
    // one who refused.
    if (personalisedAllowed != true) builder.AddExtra(kNonPersonalisedKey, "1");
}
