// Ship type 3: a dense straight stream with weaving side shots, curving
// options, and room for six bombs.
#pragma once

#include "player/CJiki.h"

class CJikiFix : public CJiki {
  public:
    CJikiFix(CShooting* owner, int optionImage, int shipType);
};
