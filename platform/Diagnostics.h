// Looks into the running kit for tests and benchmarks of the real backend.
// The game never calls these.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace diagnostics {

// SDL's name of the renderer in use ("software", "opengl", ...); empty before PlatformInit.
std::string RendererName();
bool RendererAccelerated();
// The back buffer as drawn so far this frame (call it before PresentFrame),
// 0xRRGGBB per pixel, at the picture's size in the window.
bool ReadBackBuffer(std::vector<std::uint32_t>& pixels, int& width, int& height);

// A virtual game controller plugged into the running real backend, the way
// a pad plugged in during play arrives. Buttons are pad buttons 1..10; the
// stick is the left stick (-32768..32767).
bool PlugVirtualController();
void HoldVirtualControllerButton(int button, bool down);
void MoveVirtualControllerStick(int x, int y);
void UnplugVirtualController();

}  // namespace diagnostics
