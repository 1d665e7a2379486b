// The spell bar across the top of the field while a card runs: the card's
// name, the current ship's captures and attempts, and the running bonus.
#include <string>

#include "boss/spell/SpellBarState.h"
#include "platform/Platform.h"
#include "play/CShooting.h"
#include "save/CSpellData.h"

namespace {
constexpr int kBarX = 0;
constexpr int kBarY = 10;
constexpr int kBarAlphaPerStep = 10;
constexpr int kBarSteps = 10;
constexpr int kFullAlpha = 255;
constexpr int kNameX = 15;
constexpr int kNameY = 6;
constexpr int kDigitCell = 14;
constexpr int kDigitAdvance = 12;
constexpr int kSlashCellX = 140;
constexpr int kNumbersY = 30;
constexpr int kCapturesEnd = 190;
constexpr int kSlashX = 190;
constexpr int kAttemptsX = 202;
constexpr int kBonusEnd = 350;
constexpr int kLabelX = 90;
constexpr int kLabelCellY = 14;
constexpr int kLabelWidth = 70;

void DrawCell(int x, int sourceX, int sourceY, int width, int image) {
    DrawImageRect(x, kNumbersY, sourceX, sourceY, width, kDigitCell, image, 1, 0);
}

// The digits of `value` from x = `left` on; a value below 0 shows as 0.
void DrawNumberFrom(int value, int left, int image) {
    const std::string digits = std::to_string(value < 0 ? 0 : value);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        DrawCell(left + kDigitAdvance * static_cast<int>(i), kDigitCell * (digits[i] - '0'), 0,
                 kDigitCell, image);
    }
}

// The digits of `value` with the last one ending at x = `right`.
void DrawNumberEndingAt(int value, int right, int image) {
    const int count = static_cast<int>(std::to_string(value < 0 ? 0 : value).size());
    DrawNumberFrom(value, right - kDigitAdvance * count, image);
}
}  // namespace

void CShooting::DrawSpellBar() {
    if (spellBar->active == 0 || spellBar->record == nullptr) {
        return;
    }
    const CSpellData& card = *spellBar->record;
    SetBlendMode(BlendMode::Alpha, spellBar->fadeStep * kBarAlphaPerStep);
    DrawImage(kBarX, kBarY, spellBarImage, 1);
    SetBlendMode(BlendMode::Alpha, spellBar->fadeStep * kFullAlpha / kBarSteps);
    DrawText(kNameX, kNameY, card.name.c_str(), MakeColor(255, 255, 255), 0);
    const std::size_t ship = static_cast<std::size_t>(CSpellData::ShipSlot(shipType));
    DrawNumberEndingAt(card.capturedByShip[ship], kCapturesEnd, smallDigits);
    DrawCell(kSlashX, kSlashCellX, 0, kDigitCell, smallDigits);
    DrawNumberFrom(card.metByShip[ship], kAttemptsX, smallDigits);
    DrawCell(kLabelX, 0, kLabelCellY, kLabelWidth, smallDigits);
    DrawNumberEndingAt(spellBar->bonus, kBonusEnd, smallDigits);
    SetBlendMode(BlendMode::None, 100);
}
