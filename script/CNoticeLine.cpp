/*
 * Moves one line of text through the states DroppingIn, Holding, Leaving and Hidden. Show sets the
 * text and the entry state, Update advances step each time timer fills, and Draw only reads the
 * result. Step counts up while dropping and holding but down while leaving.
 */
#include "script/CNoticeLine.h"

#include "platform/Platform.h"
#include "script/LegacyText.h"

namespace {
constexpr int kCentreX = 134;
constexpr int kCharacterWidth = 5;
constexpr int kTextOffsetX = 20;
constexpr int kTextOffsetY = 15;
constexpr int kWhite = 255;
}  // namespace

void CNoticeLine::Start(State next, int firstStep) {
    state = next;
    step = firstStep;
    timer = 0.0f;
}

void CNoticeLine::Show(const std::string& notice, int, int top) {
    text = notice;
    length = legacytext::ByteLength(text);
    // "Life Extended" has length 13, so x is 134 - 5 * 13 = 69, and Draw adds 20 to it.
    x = kCentreX - kCharacterWidth * length;
    if (state == DroppingIn) {
        return;
    }
    // A notice on hold starts its hold again without moving; one that is leaving falls through and
    // drops in anew.
    if (state == Holding) {
        Start(Holding, 0);
        return;
    }
    targetY = top;
    // Step 0 of the drop: the full travel above the target.
    y = -kTravel;
    Start(DroppingIn, 0);
}

void CNoticeLine::Update(float frameDelta) {
    switch (state) {
        case DroppingIn:
            timer += frameDelta;
            if (timer >= kStepTime) {
                timer = 0.0f;
                ++step;
                // With targetY 30, step 10 gives 30 - 80 * 10 / 20 = -10, and step 20 gives
                // exactly 30.
                y = targetY - (targetY + kTravel) * (kDropSteps - step) / kDropSteps;
                if (step >= kDropSteps) {
                    Start(Holding, 0);
                }
            }
            break;
        case Holding:
            timer += frameDelta;
            if (timer >= kHoldTick) {
                timer = 0.0f;
                if (++step >= kHoldTicks) {
                    Start(Leaving, kLeaveSteps);
                }
            }
            break;
        case Leaving:
            timer += frameDelta;
            if (timer >= kStepTime) {
                timer = 0.0f;
                --step;
                y = targetY - (targetY + kTravel) * (kLeaveSteps - step) / kLeaveSteps;
                // Step 0 brings y back to -kTravel; the notice is hidden one step later, at -1.
                if (step < 0) {
                    state = Hidden;
                }
            }
            break;
        default:
            break;
    }
}

void CNoticeLine::Draw() const {
    if (state == Hidden) {
        return;
    }
    DrawText(x + kTextOffsetX, y + kTextOffsetY, text.c_str(), MakeColor(kWhite, kWhite, kWhite),
             0);
}
