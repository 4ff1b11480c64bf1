#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "menus/ZKMsgBox.h"

class Mission;
struct MissionTabObject;

// The paid mission skip and the row refresh that the screens with mission rows share.
class MissionSkip {
public:
    // The mission in slot 0, 1 or 2 (A, B, C); none when the slot's index is off the table.
    static Mission* SlotMission(int abc);
    static int Price(const Mission& mission);
    // The mission of the row a skip was tapped on; none for a slot without a row or mission, or
    // while the row plays its completion.
    static Mission* SkippableSlot(const std::vector<MissionTabObject>& tabs, int abc);

    // Asks whether to skip the mission for its price, unless it is at its goal or a message
    // box is on screen. onYes runs on a yes only while owner lives and the run's wallet still
    // holds the price when the answer comes (a video may have paid in, a purchase paid out).
    static void Ask(Mission& mission, ZKIconType icon, const engine::Ref<engine::Component>& owner,
                    std::function<void()> onYes);
    // Spends the price from the saved coins and marks the mission skipped at its goal; false,
    // with nothing changed, when the mission is already at its goal or the coins do not cover it.
    static bool Pay(Mission& mission);

    // Shows the slot's mission on its row; a mission at its goal moves the set on and the row
    // plays its completion into the mission that replaced it.
    static void UpdateRow(MissionTabObject& tab, int abc);
};
