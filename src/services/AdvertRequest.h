#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

// What an advert load asks the network for, built step by step.
class AdvertRequest {
public:
    enum class Gender { Unknown = 0, Male = 1, Female = 2 };
    struct Date {
        int year;
        int month;
        int day;
    };

    class Builder;

    // Marks the request non-personalised unless the player allowed personalised adverts.
    static void AddConsent(Builder& builder, std::optional<bool> personalisedAllowed);

    // The value of an extra, or none.
    std::optional<std::string> Extra(const std::string& key) const;
    // Asks for adverts that use nothing known of the player.
    bool NonPersonalised() const { return Extra(kNonPersonalisedKey) == "1"; }

    static constexpr const char* kNonPersonalisedKey = "npa";

    std::vector<std::string> testDevices;
    std::vector<std::string> keywords;
    std::optional<Gender> gender;
    std::optional<Date> birthday;
    std::optional<bool> childDirected;
    std::vector<std::pair<std::string, std::string>> extras;
};

class AdvertRequest::Builder {
public:
    Builder& AddTestDevice(std::string id);
    Builder& AddKeyword(std::string keyword);
    Builder& SetGender(Gender gender);
    Builder& SetBirthday(Date date);
    Builder& TagForChildDirectedTreatment(bool tag);
    Builder& AddExtra(std::string key, std::string value);
    AdvertRequest Build() const { return request_; }

private:
    AdvertRequest request_;
};
