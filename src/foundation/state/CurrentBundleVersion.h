#pragma once

// The build's version, as the push registration stores it.
class CurrentBundleVersion {
public:
    static constexpr const char* version = "1.0.0";
};

// When the build was made, as the build tool compares it with the clock.
class CurrentCompileTime {
public:
    static constexpr const char* Time = "04/20/2015 10:27:40";
};
