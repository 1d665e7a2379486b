// For measuring the real game's pacing: when ZENTARI_PRESENT_TIMES names a file, the
// clock reading after every present goes there, one line each in milliseconds. Off
// when the variable is unset.
#pragma once

#include <cstdio>

namespace platform {

class PresentTimes {
  public:
    PresentTimes() = default;
    PresentTimes(const PresentTimes&) = delete;
    PresentTimes& operator=(const PresentTimes&) = delete;
    ~PresentTimes();

    void Open();
    void Close();
    void Record(double clockMs);

  private:
    std::FILE* file_ = nullptr;
};

}  // namespace platform
