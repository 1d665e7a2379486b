// The short text report of the play state the runner prints when it ends.
#pragma once

#include <string>

class CGame;

std::string DescribeGameState(CGame& game, int framesRun);
