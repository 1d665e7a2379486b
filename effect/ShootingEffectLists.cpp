/*
 * Steps and draws the scene's four effect lists. An effect ends itself by setting alive to 0 in
 * its Update, and the same pass then takes it out of its list, so it is not drawn again.
 */
#include "effect/CEffect.h"
#include "play/CShooting.h"

namespace {
void UpdateList(ObjectList<CEffect>& list, float frameDelta) {
    list.ForEach([&list, frameDelta](CEffect* effect) {
        effect->Update(frameDelta);
        if (effect->alive == 0) {
            // Removal comes last because the effect must not be used after it; ForEach has to cope
            // with losing the current entry.
            list.Remove(effect);
        }
    });
}

void DrawList(ObjectList<CEffect>& list) {
    list.ForEach([](CEffect* effect) { effect->Draw(); });
}
}  // namespace

void CShooting::UpdateEffects(float frameDelta) {
    UpdateList(effects, frameDelta);
    UpdateList(backEffects, frameDelta);
    UpdateList(frontEffects, frameDelta);
    UpdateList(bulletEffects, frameDelta);
}

void CShooting::DrawEffects() {
    DrawList(effects);
    DrawList(bulletEffects);
}

void CShooting::DrawBackEffects() {
    DrawList(backEffects);
}

void CShooting::DrawFrontEffects() {
    DrawList(frontEffects);
}

void CShooting::SignalFrontEffects(int n) {
    frontEffects.ForEach([n](CEffect* effect) { effect->Signal(n); });
}

void CShooting::ClearFrontEffects() {
    frontEffects.Clear();
}
