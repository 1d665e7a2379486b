/*
 * Creates the items and runs them each frame. Most kinds are plain CItemBase objects that differ
 * only in the kind number given to AddItem, and all of them share the `items` list that
 * UpdateItems and DrawItems walk.
 */
#include "effect/items/CScoreUpS.h"
#include "play/CShooting.h"

namespace {
void AddItem(CShooting& scene, int kind, int x, int y) {
    scene.items.Append(new CItemBase(&scene, kind, static_cast<float>(x), static_cast<float>(y)));
}
}  // namespace

void CShooting::CreatePowUp(int x, int y) {
    AddItem(*this, CItemBase::KindPowUp, x, y);
}

void CShooting::CreatePowUp2(int x, int y) {
    AddItem(*this, CItemBase::KindPowUp2, x, y);
}

void CShooting::CreateLifeRecover(int x, int y) {
    AddItem(*this, CItemBase::KindLifeRecover, x, y);
}

void CShooting::CreateFullPow(int x, int y) {
    AddItem(*this, CItemBase::KindFullPow, x, y);
}

void CShooting::CreateBombGageUp(int x, int y) {
    AddItem(*this, CItemBase::KindBombGageUp, x, y);
}

void CShooting::CreateScoreUp(int x, int y) {
    AddItem(*this, CItemBase::KindScoreUp, x, y);
}

void CShooting::CreateScoreUpS(int x, int y) {
    // Bypasses AddItem, which builds a plain CItemBase and would lose the Move override that keeps
    // this item homing.
    items.Append(new CScoreUpS(this, static_cast<float>(x), static_cast<float>(y)));
}

void CShooting::UpdateItems(float frameDelta) {
    items.ForEach([this, frameDelta](CItemBase* item) {
        item->Move(frameDelta);
        if (item->dead) {
            // Removal happens inside the walk, so ForEach has to tolerate losing the item it is
            // visiting. Keep this the last use of `item`.
            items.Remove(item);
        }
    });
}

void CShooting::DrawItems() {
    items.ForEach([](CItemBase* item) { item->Draw(); });
}
