// The text cells of every label sheet (menus, panel, pause, results...).
#pragma once

#include <span>

#include "tools/datagen/images/ImageRecipe.h"

namespace imagegen {

// Label styles (LabelCell::style).
enum LabelStyle {
    kMenuLabel,
    kPanelLabel,
    kHeadline,
    kSmallLabel,
    kVerticalName,
    kSubtitle,
    kBigDigit,
    kSmallDigit,
    kKeycap,
    kPadButton,
    kLifeIcon,
    kBombIcon,
    kPointer,
    kMusicTitle,
    kBossName,
    kModeName,
    kGlyph,
    kBigGlyph,
    kRoleGlyph,
    kCreditBar,
    kSettingLabel,
};

std::span<const LabelCell> TitleMenuLabels();
std::span<const LabelCell> ModeNameLabels();
std::span<const LabelCell> SubtitleLabels();
std::span<const LabelCell> CharacterNameLabels();
std::span<const LabelCell> ResultModeLabels();
std::span<const LabelCell> ResultTitleLabels();
std::span<const LabelCell> NoticeLabels();
std::span<const LabelCell> PauseLabels();
std::span<const LabelCell> PanelLabels();
std::span<const LabelCell> PanelDigitLabels();
std::span<const LabelCell> SmallDigitLabels();
std::span<const LabelCell> KeyConfigLabels();
std::span<const LabelCell> SpellWarningLabels();
std::span<const LabelCell> StaffRollLabels();
// One cell naming the boss of a per-stage row (0..6).
std::span<const LabelCell> BossNameLabels(int row);
// Two rows naming a stage's music: the stage track and the boss track.
std::span<const LabelCell> MusicTitleLabels(int row);

}  // namespace imagegen
