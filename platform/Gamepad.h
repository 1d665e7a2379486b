// The first game controller. The controller subsystem is started late (after
// the first frame), because starting it can take most of a second; devices
// plugged in later are picked up from SDL's device events.
#pragma once

#include <SDL.h>

namespace platform {

// The controller button behind pad button 1..10.
SDL_GameControllerButton ControllerButtonOf(int button);

class Gamepad {
  public:
    Gamepad() = default;
    Gamepad(const Gamepad&) = delete;
    Gamepad& operator=(const Gamepad&) = delete;
    ~Gamepad();

    bool Started() const { return started_; }
    void Start();
    void HandleEvent(const SDL_Event& event);
    // The bit mask of GetPadState; 0 without a controller.
    int Mask() const;

  private:
    void OpenFirstAvailable();
    void Close();

    bool started_ = false;
    bool subsystemUp_ = false;
    SDL_GameController* controller_ = nullptr;
    SDL_JoystickID id_ = -1;
};

}  // namespace platform
