#pragma once

#include <memory>

namespace engine {
class Texture2D;
}

// How a layout rectangle is scaled by the screen multipliers.
enum class ZKScaleType { Width = 0, Height = 1, Both = 2, NoScale = 3 };

// How the screen compares with the 640 by 960 layout the interface is drawn for.
class DrawingSettings {
public:
    static constexpr float TargetWidth = 640.0f;
    static constexpr float TargetHeight = 960.0f;

    // Measures the screen; cannot fail.
    static void DetectDimensions();

    // Zero until the screen has been measured.
    static float WidthMultiplier() { return _WidthMultiplier; }
    static float HeightMultiplier() { return _HeightMultiplier; }
    static float ScaleMultiplier() { return _ScaleMultiplier; }

    static inline ZKScaleType ScaleType = ZKScaleType::Both;
    static inline float _FadeTextureAlpha = 0.0f;
    static inline std::shared_ptr<engine::Texture2D> _FadeTexture;

private:
    static inline float _ScaleMultiplier = 0.0f;
    static inline float _WidthMultiplier = 0.0f;
    static inline float _HeightMultiplier = 0.0f;
};
