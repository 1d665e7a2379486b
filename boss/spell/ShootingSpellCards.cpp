// Spell-card bookkeeping of the play scene: a card's start and end, its
// bonus and capture, its record, and the bar's countdown.
#include "play/CShooting.h"
#include "save/CSpellData.h"

namespace {
constexpr float kBarStepSeconds = 0.05f;
constexpr int kBarSteps = 10;
constexpr float kBonusStepSeconds = 0.05f;
constexpr int kBonusStep = 10;
}  // namespace

CSpellData* CShooting::SpellRecord(int n) {
    if (n < 0) {
        return nullptr;
    }
    CSpellData* record = spellData.Head();
    for (int i = 0; i < n && record != nullptr; ++i) {
        record = record->next;
    }
    return record;
}

void CShooting::StartSpellCard(int n, int bonus) {
    spellCapturable = 1;
    spellBonus = bonus;
    bonusTimer = 0.0f;
    StartSpellBackground();
    currentSpell = SpellRecord(n);
    if (currentSpell != nullptr) {
        currentSpell->CountMet(shipType);
    }
    barStep = 0;
    barTimer = 0.0f;
    spellActive = 1;
    ++spellsMet;
}

void CShooting::EndSpellCard(int keepBackground) {
    bool captured = false;
    // Cleared at once, so a card ended twice (a boss's kill, then its fall) pays once.
    if (spellCapturable == 1) {
        AddScoreRaw(spellBonus);
        ++spellCaptures;
        captured = true;
        spellCapturable = 0;
    }
    EndSpellBackground(keepBackground == 1 ? 1 : 0);
    CloseSpellRecord(captured);
}

void CShooting::CloseSpellRecord(bool captured) {
    if (currentSpell != nullptr) {
        currentSpell->CountEnd(shipType, captured);
        currentSpell = nullptr;
    }
    spellActive = 0;
}

void CShooting::AbandonSpellCard() {
    LoseSpellBonus();
    CloseSpellRecord(false);
}

void CShooting::UpdateSpellBar() {
    if (spellActive == 0) {
        return;
    }
    const float frameDelta = FrameDelta();
    if (barStep < kBarSteps) {
        barTimer += frameDelta;
        if (barTimer > kBarStepSeconds) {
            barTimer = 0.0f;
            ++barStep;
        }
    }
    // A bonus that is no multiple of ten stops at its first value at or below zero.
    if (spellBonus > 0) {
        bonusTimer += frameDelta;
        if (bonusTimer > kBonusStepSeconds) {
            bonusTimer = 0.0f;
            spellBonus -= kBonusStep;
        }
    }
}
