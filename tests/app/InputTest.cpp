/*
 * Checks how a key's state moves from frame to frame and what a scene answers when asked about it.
 * The first test runs the step function alone; the others use a scene with its own state table,
 * where slots 0 to 34 are the combined keys and slot 35 already belongs to the pad-only bank.
 */
#include <gtest/gtest.h>

#include <array>

#include "app/CAction.h"
#include "app/KeyState.h"

TEST(KeyState, CyclesThroughPressedHeldReleasedUp) {
    struct Step {
        int old;
        bool down;
        int expected;
    };
    // All eight pairs of old state and key position are covered.
    const Step steps[] = {
        {keystate::Up, true, keystate::Pressed},
        {keystate::Pressed, true, keystate::Held},
        {keystate::Held, true, keystate::Held},
        {keystate::Held, false, keystate::Released},
        {keystate::Pressed, false, keystate::Released},
        {keystate::Released, false, keystate::Up},
        // Pressed again right after the release: straight to held, never "pressed".
        {keystate::Released, true, keystate::Held},
        {keystate::Up, false, keystate::Up},
    };
    for (const Step& step : steps) {
        EXPECT_EQ(keystate::Step(step.old, step.down), step.expected)
            << "from " << step.old << " down " << step.down;
    }
}

namespace {
// The base class works through a pointer into this table, so a copied Scene would still point at
// the table of the original. It starts active because an inactive scene answers false to every
// query.
struct Scene : CAction {
    std::array<int, kLogicalKeyCount> table{};
    Scene() {
        keyStates = table.data();
        active = true;
    }
};
}  // namespace

TEST(CAction, PadButtonsStepTheirSlotsAndThePadOnlyBank) {
    Scene scene;
    // Button 1 (0x10) is slot 34; button 9 (Start, 0x1000) is slot 5.
    scene.UpdateKeyOrPad(0, 0x10 | 0x1000, 0x10, 34);
    scene.ReadPadOnly(0x10 | 0x1000);
    EXPECT_TRUE(scene.IsKey(34, keystate::Pressed));
    EXPECT_TRUE(scene.IsPadKey(34, keystate::Pressed));
    EXPECT_TRUE(scene.IsPadKey(5, keystate::Pressed));
    EXPECT_TRUE(scene.IsPadKey(0, keystate::Up));
    // Slot 0 was up after the first read and is now pressed. Slot 34 was pressed and its bit is
    // gone, so the same call moves it to released.
    scene.ReadPadOnly(0x8);
    EXPECT_TRUE(scene.IsPadKey(0, keystate::Pressed));
    EXPECT_TRUE(scene.IsPadKey(34, keystate::Released));
}

TEST(CAction, AnInactiveSceneSeesNoKeyInAnyState) {
    Scene scene;
    scene.table[34] = keystate::Pressed;
    scene.active = false;
    for (int state : {keystate::Up, keystate::Pressed, keystate::Held, keystate::Released}) {
        EXPECT_FALSE(scene.IsKey(34, state));
        // Slot 0 really is up, yet even the query for Up is false. GetKey differs: it reports Up
        // although slot 34 holds Pressed.
        EXPECT_FALSE(scene.IsKey(0, state));
    }
    EXPECT_EQ(scene.GetKey(34), keystate::Up);
}

TEST(CAction, QueriesOutsideTheCombinedBankAreFalse) {
    Scene scene;
    scene.table[35] = keystate::Pressed;
    // The table does hold Pressed at 35, so the false comes from the bound and not from the state.
    EXPECT_FALSE(scene.IsKey(35, keystate::Pressed));
    EXPECT_FALSE(scene.IsKey(-1, keystate::Up));
    EXPECT_FALSE(scene.IsPadKey(35, keystate::Up));
    scene.table[3] = keystate::Held;
    scene.ClearAllKeys();
    EXPECT_EQ(scene.table[3], keystate::Up);
    EXPECT_EQ(scene.table[35], keystate::Pressed) << "the pad-only bank is not cleared";
}
