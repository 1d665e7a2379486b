// The cast of the game (see docs/design.md) as figure styles.
#pragma once

#include "tools/datagen/images/FigureStyle.h"

namespace imagegen {

enum CastId {
    // the player characters of ships 0..3
    kMidori,
    kAkane,
    kShion,
    kYuu,
    // the stage bosses 1..5, the extra-mode bosses, the sixth boss and the
    // spare spell-card boss
    kKohaku,
    kKasumi,
    kSuzu,
    kHotaru,
    kKagura,
    kAmane,
    kOmochi,
    kShiori,
    kRei,
    // sub-bosses
    kMomiji,
    kSagi,
    kUkon,
    kSakon,
    kMai,
    // the small fairies of the enemy sheets, one per row
    kLeafFairy,
    kMapleFairy,
    kSnowFairy,
    kMistFairy,
    kCastCount
};

const FigureStyle& CastStyle(int id);
// The characters that talk in dialogues, in file order.
inline constexpr CastId kSpeakers[] = {kMidori, kAkane,  kShion, kYuu,    kKohaku, kKasumi, kSuzu,
                                       kHotaru, kKagura, kAmane, kOmochi, kShiori, kRei};

}  // namespace imagegen
