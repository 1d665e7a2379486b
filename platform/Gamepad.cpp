/*
 * Keeps at most one controller open and turns its state into a pad mask. Start() brings up SDL's
 * controller subsystem and opens the first device that works; from then on HandleEvent() fills an
 * empty place or replaces a controller that was pulled out. Mask() polls the open controller and
 * leaves the composing of the bits to ComposePadMask().
 */
#include "platform/Gamepad.h"

#include "platform/PadMapping.h"

namespace platform {
namespace {

// In the order of PadButton.
constexpr SDL_GameControllerButton kButtons[kPadButtonCount] = {
    SDL_CONTROLLER_BUTTON_A,
    SDL_CONTROLLER_BUTTON_B,
    SDL_CONTROLLER_BUTTON_X,
    SDL_CONTROLLER_BUTTON_Y,
    SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
    SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
    SDL_CONTROLLER_BUTTON_BACK,
    SDL_CONTROLLER_BUTTON_LEFTSTICK,
    SDL_CONTROLLER_BUTTON_START,
    SDL_CONTROLLER_BUTTON_RIGHTSTICK,
};

}  // namespace

SDL_GameControllerButton ControllerButtonOf(int button) {
    // Pad buttons count from 1 and the table from 0: button 9 reads entry 8, START. 0 and 11 give
    // INVALID.
    return button >= 1 && button <= kPadButtonCount ? kButtons[button - 1]
                                                    : SDL_CONTROLLER_BUTTON_INVALID;
}

Gamepad::~Gamepad() {
    // The controller has to be closed while its subsystem is still up.
    Close();
    if (subsystemUp_) {
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
}

void Gamepad::Start() {
    started_ = true;
    subsystemUp_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (subsystemUp_) {
        OpenFirstAvailable();
    }
}

void Gamepad::HandleEvent(const SDL_Event& event) {
    if (event.type == SDL_CONTROLLERDEVICEADDED && controller_ == nullptr) {
        // Further devices are ignored while one is open.
        OpenFirstAvailable();
    } else if (event.type == SDL_CONTROLLERDEVICEREMOVED && event.cdevice.which == id_) {
        Close();
        // Another controller that is still plugged in takes over at once.
        OpenFirstAvailable();
    }
}

int Gamepad::Mask() const {
    if (controller_ == nullptr) {
        return 0;
    }
    PadReading reading;
    for (int i = 0; i < kPadButtonCount; ++i) {
        reading.buttons[i] =
            SDL_GameControllerGetButton(controller_, ControllerButtonOf(i + 1)) != 0;
    }
    reading.dpadUp = SDL_GameControllerGetButton(controller_, SDL_CONTROLLER_BUTTON_DPAD_UP);
    reading.dpadDown = SDL_GameControllerGetButton(controller_, SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    reading.dpadLeft = SDL_GameControllerGetButton(controller_, SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    reading.dpadRight = SDL_GameControllerGetButton(controller_, SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    reading.stickX = SDL_GameControllerGetAxis(controller_, SDL_CONTROLLER_AXIS_LEFTX);
    reading.stickY = SDL_GameControllerGetAxis(controller_, SDL_CONTROLLER_AXIS_LEFTY);
    return ComposePadMask(reading);
}

void Gamepad::OpenFirstAvailable() {
    // The loop ends at the first controller that opens; one that fails to open is passed over.
    for (int i = 0; i < SDL_NumJoysticks() && controller_ == nullptr; ++i) {
        if (SDL_IsGameController(i)) {
            controller_ = SDL_GameControllerOpen(i);
            if (controller_ != nullptr) {
                // Removal events carry the instance id, not the device index used for opening, so
                // this id is kept for comparison.
                id_ = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller_));
            }
        }
    }
}

void Gamepad::Close() {
    if (controller_ != nullptr) {
        SDL_GameControllerClose(controller_);
        controller_ = nullptr;
        id_ = -1;
    }
}

}  // namespace platform
