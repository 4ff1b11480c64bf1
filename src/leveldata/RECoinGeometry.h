#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "leveldata/RESubscriberList.h"

// The coin points shared by the editor's coin sets and coin arcs.
class RECoinGeometry {
public:
    // The coin pool holds 200 coins, so no set or arc asks for more; a count below zero (a low
    // global count, a negative offset, a speed below the band) gives no coins.
    static constexpr int MaxCoins = 200;
    static int ClampCount(double count);

    // t for point i of n: evenly from 0 to 1; a lone coin sits at the start.
    static float Step(int n, int i);
    // Unclamped linear interpolation, a + (b - a) * t.
    static glm::vec3 Lerp(const glm::vec3& a, const glm::vec3& b, float t);
    // n points on the line from start to end.
    static std::vector<glm::vec3> Line(const glm::vec3& start, const glm::vec3& end, int n);
    // n points on the cubic Bezier curve of the four points.
    static std::vector<glm::vec3> Curve(const glm::vec3& c0, const glm::vec3& c1, const glm::vec3& c2,
                                        const glm::vec3& c3, int n);

    // Takes down and builds again the coins of every subscriber that shows them, at position.
    template <class Subscriber>
    static void RebuildShown(const RESubscriberList<Subscriber>& subscribers, const glm::vec3& position) {
        subscribers.Send([&](Subscriber& s) {
            if (!s.HasCoinMeshes()) return;
            s._RemoveFromScene();
            s._AddToScene(nullptr, position);
        });
    }
};
