/*
 * Reports on the running kit's screen and drives one simulated pad through SDL's virtual joystick
 * functions. The screen queries give an empty or false answer while there is no screen. The pad
 * functions share a single VirtualController, whose non-null joystick means it is plugged in;
 * without it, buttons, stick and unplugging do nothing.
 */
#include "platform/Diagnostics.h"

#include <SDL.h>

#include "platform/Gamepad.h"
#include "platform/Kit.h"

using platform::Kit;

namespace diagnostics {
namespace {

struct VirtualController {
    int deviceIndex = -1;
    SDL_Joystick* joystick = nullptr;
};

VirtualController& Plugged() {
    static VirtualController controller;
    return controller;
}

}  // namespace

std::string RendererName() {
    const Kit& kit = Kit::Get();
    return kit.screen ? kit.screen->RendererName() : std::string();
}

bool RendererAccelerated() {
    const Kit& kit = Kit::Get();
    return kit.screen && kit.screen->RendererAccelerated();
}

bool ReadBackBuffer(std::vector<std::uint32_t>& pixels, int& width, int& height) {
    Kit& kit = Kit::Get();
    return kit.screen && kit.screen->ReadPixels(pixels, width, height);
}

bool PlugVirtualController() {
    VirtualController& plugged = Plugged();
    // Already plugged in counts as success, so repeated calls do not attach a second pad.
    if (plugged.joystick != nullptr) {
        return true;
    }
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    // Every standard button and axis, so joystick numbers equal controller numbers.
    desc.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
    desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
    desc.name = "zentari virtual pad";
    plugged.deviceIndex = SDL_JoystickAttachVirtualEx(&desc);
    if (plugged.deviceIndex < 0) {
        return false;
    }
    plugged.joystick = SDL_JoystickOpen(plugged.deviceIndex);
    return plugged.joystick != nullptr;
}

void HoldVirtualControllerButton(int button, bool down) {
    const SDL_GameControllerButton sdlButton = platform::ControllerButtonOf(button);
    // Numbers that map to no controller button are ignored. SDL applies the new state at its next
    // joystick update, not at this call.
    if (Plugged().joystick != nullptr && sdlButton != SDL_CONTROLLER_BUTTON_INVALID) {
        SDL_JoystickSetVirtualButton(Plugged().joystick, sdlButton, down ? 1 : 0);
    }
}

void MoveVirtualControllerStick(int x, int y) {
    if (Plugged().joystick != nullptr) {
        SDL_JoystickSetVirtualAxis(Plugged().joystick, SDL_CONTROLLER_AXIS_LEFTX, Sint16(x));
        SDL_JoystickSetVirtualAxis(Plugged().joystick, SDL_CONTROLLER_AXIS_LEFTY, Sint16(y));
    }
}

void UnplugVirtualController() {
    VirtualController& plugged = Plugged();
    if (plugged.joystick == nullptr) {
        return;
    }
    // The handle is closed while its device is still attached. Resetting the record afterwards
    // lets a later call plug in a fresh pad.
    SDL_JoystickClose(plugged.joystick);
    SDL_JoystickDetachVirtual(plugged.deviceIndex);
    plugged = VirtualController();
}

}  // namespace diagnostics
