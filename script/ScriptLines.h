// The line layout shared by the game's scrambled script files.
#pragma once

#include <string>

#include "play/ObjectList.h"
#include "play/stage/CTextBuffer.h"

namespace scriptlines {

// Unscrambles `scrambled` and appends its lines to `lines`, in file order:
// a line feed ends a line, empty lines are dropped and bytes after the last
// line feed are ignored.
void Append(const std::string& scrambled, ObjectList<CTextBuffer>& lines);

}  // namespace scriptlines
