#pragma once

// How the screen compares with the 640 by 960 layout the interface is drawn for.
class DrawingSettings {
public:
    static constexpr float TargetWidth = 640.0f;
    static constexpr float TargetHeight = 960.0f;

    // Measures the screen; cannot fail.
    static void DetectDimensions();

    static float WidthMultiplier() { return _WidthMultiplier; }
    static float HeightMultiplier() { return _HeightMultiplier; }
    static float ScaleMultiplier() { return _ScaleMultiplier; }

private:
    static inline float _ScaleMultiplier = 1.0f;
    static inline float _WidthMultiplier = 1.0f;
    static inline float _HeightMultiplier = 1.0f;
};
