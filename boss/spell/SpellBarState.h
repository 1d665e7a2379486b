// The running spell card as the scene keeps it between frames: whether its
// bonus can still be won, the bonus counting down, and the bar fading in.
#pragma once

class CSpellData;

struct SpellBarState {
    int active = 0;
    // Record of the running card; null when it has none.
    CSpellData* record = nullptr;
    // The running card can still be captured for `bonus`.
    int capturable = 0;
    int bonus = 0;
    float bonusTimer = 0.0f;
    int fadeStep = 0;
    float fadeTimer = 0.0f;
    // Cards declared and captured in this game.
    int cardsMet = 0;
    int cardsCaptured = 0;
};
