// One stored line of a script file, linked into its reader's line list.
#pragma once

#include <string>

#include "play/ObjectList.h"

class CTextBuffer : public ListLinks<CTextBuffer> {
  public:
    explicit CTextBuffer(std::string line) : text(std::move(line)) {}

    std::string text;
};
