// File names that scripts give: scripts are loose data files a player can
// replace, so a name may only reach into the game's own resource folders.
#pragma once

#include <string_view>

namespace resourcename {

constexpr std::size_t kMaxLength = 255;

// A relative name of at most 255 characters: no leading slash or backslash,
// no drive letter or other ':', no ".." component, not empty.
bool IsSafe(std::string_view name);

}  // namespace resourcename
