// The game kit: every window, drawing, text, sound, input, file and clock
// operation the game uses. Game code includes this header and nothing from
// the libraries underneath it.
//
// Handles are small positive ints; -1 is the handle of a failed load, and
// every operation given -1 (or any unknown handle) does nothing.
#pragma once

#include <cstdint>
#include <string>

// ---- lifecycle and window -------------------------------------------------

// Starts the kit with the settings made so far; 0 on success, -1 on failure.
int PlatformInit();
int PlatformEnd();
// Pumps window events; non-zero once the window has been closed.
int ProcessMessages();

void SetScreenMode(int width, int height, int colourBits, int refreshRate);
// 1 = window, 0 = full screen. Before PlatformInit it only records the wish;
// afterwards it switches and returns -1 when the switch failed.
int SetWindowedMode(int windowed);
void SetWindowTitle(const char* title);
void SetWindowResizable(int resizable);
void SetLogOutput(int enabled);

// ---- resource folders -----------------------------------------------------

// A resource folder such as "BITMAP" may also be an archive "BITMAP.<ext>"
// opened with the 8-letter key. A plain folder wins over its archive.
void SetArchiveExtension(const char* extension);
void SetArchiveKey(const char* key);
// Reads a whole file (plain file first, then the archives) into out.
bool ReadResourceFile(const char* path, std::string& out);

// ---- drawing --------------------------------------------------------------

void SetColorKey(int r, int g, int b);
void SetDrawTarget(int target);
void ClearScreen();
// Draws what the frame queued, so that PresentFrame only has to show it.
void FlushDrawing();
void PresentFrame();

int LoadImage(const char* path, int flags);
void FreeImage(int handle, int flags);
// Size of a loaded image; false (and 0, 0) for an unknown handle.
bool GetImageSize(int handle, int* width, int* height);

// `transparent` 1 honours the colour key and the image's alpha; `turn` 1
// mirrors the image horizontally.
void DrawImage(int x, int y, int handle, int transparent);
void DrawImageRect(int destX, int destY, int srcX, int srcY, int width, int height, int handle,
                   int transparent, int turn);
void DrawImageStretched(int left, int top, int right, int bottom, int handle, int transparent);
// Whole image scaled and turned by `angle` radians about its centre, placed at (x, y).
void DrawImageRotated(int x, int y, double scale, double angle, int handle, int transparent,
                      int turn);
// As DrawImageRotated, but the image point (pivotX, pivotY) lands on (x, y).
void DrawImageRotatedPivot(int x, int y, int pivotX, int pivotY, double scale, double angle,
                           int handle, int transparent, int turn);
// One cell of a sheet, scaled and turned about the cell's centre placed at (x, y).
void DrawImageRectRotated(int x, int y, int srcX, int srcY, int width, int height, double scale,
                          double angle, int handle, int transparent, int turn);
// The whole image mapped onto four corners given clockwise from top-left.
void DrawImageQuad(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, int handle,
                   int transparent);

// A vertex in the kit's 3-D space: y points up and z away from the eye. The
// default camera (60 degree field of view) looks at the screen plane z = 0 so
// that (x, y, 0) lands on screen pixel (x, 480 - y): the origin is the bottom
// left corner of the screen.
struct PolygonVertex {
    float x, y, z;
    float u, v;
    std::uint8_t r, g, b, a;
};
// `triangleCount` triangles of three vertices each, seen through the default camera.
void DrawPolygons(const PolygonVertex* vertices, int triangleCount, int handle, int transparent);

// Solid rectangle [left, right) x [top, bottom) in colour (a MakeColor value).
void DrawFilledBox(int left, int top, int right, int bottom, unsigned colour);

// Every blended draw ends with blending switched off again.
enum class BlendMode { None = 0, Alpha = 1, Add = 2 };
// `parameter` 0-255: the alpha of an alpha blend, the strength of an additive one.
void SetBlendMode(BlendMode mode, int parameter);
// Multiplies every later draw, 0-255 per channel.
void SetDrawBrightness(int r, int g, int b);

// What is drawn between these two is kept as layer `layer` (0-7), a picture of the
// screen's size shown by EndKeptLayer, and drawn again only when `version` (or the blend
// state and brightness at the start) changes: BeginKeptLayer answers whether the
// layer's draws must be made this frame.
bool BeginKeptLayer(int layer, int version);
void EndKeptLayer();

// ---- text -----------------------------------------------------------------

unsigned MakeColor(int r, int g, int b);
// UTF-8 text with its top-left at (x, y); an `edge` colour of 0 draws no outline.
void DrawText(int x, int y, const char* text, unsigned colour, unsigned edge);
// Width in pixels of the first `length` bytes of text (the whole text when length < 0).
int MeasureText(const char* text, int length, int fontHandle);
void SetFontSize(int size);
void SetFontType(int type);

// ---- sound ----------------------------------------------------------------

// Effects are decoded whole at load; music stays compressed and streams.
enum class SoundLoadMode { DecodeAtLoad = 0, Stream = 2 };
void SetSoundLoadMode(SoundLoadMode mode);
int LoadSound(const char* path, int bufferCount, int unused);
void FreeSound(int handle, int flags);
// Once in the background, or looped.
enum class PlayType { Once = 1, Looped = 3 };
void PlaySound(int handle, PlayType type, int fromStart);
void StopSound(int handle);
int IsSoundPlaying(int handle);
void SetSoundVolume(int volume, int handle);

// ---- input ----------------------------------------------------------------

// 256 bytes, one per scan code (see KeyCodes.h), non-zero while held.
void GetAllKeyStates(std::uint8_t* buffer);
int IsKeyDown(int scanCode);
// Bit mask of the first joypad (see KeyCodes.h); pad 1 is the only pad read.
int GetPadState(int pad);

// ---- system services ------------------------------------------------------

enum class MessageBoxStyle { YesNo, Ok, OkError };
enum class MessageBoxAnswer { Yes, No, Ok };
MessageBoxAnswer ShowMessageBox(const char* text, const char* caption, MessageBoxStyle style);

// Milliseconds of a monotonic high-resolution clock (fractional).
double GetClockMs();
void Sleep(int milliseconds);
// Returns once GetClockMs reaches the deadline, as close after it as the system allows.
void WaitUntilClockMs(double deadlineMs);
// True when presenting blocks until the display's next refresh (vertical sync at 60 Hz).
bool PresentWaitsForDisplay();
// Whole milliseconds since start-up, for seeding.
std::uint32_t GetTickCount();
// Finest sleep granularity the system reports, in milliseconds.
int GetTimerMinPeriod();
void TimerBeginPeriod(int milliseconds);
void TimerEndPeriod(int milliseconds);

// Ends the process through the kit, so the window and sound device close cleanly.
[[noreturn]] void PlatformExit(int code);
