// The windowed mode: one SDL2 window with OpenGL ES contexts. It serves as
// the GL back end (contexts live on the window; presenting copies the
// presented renderbuffer to the window and swaps) and turns SDL events into
// application events: focus to resign and become active, closing to
// terminate, the mouse to touch 0 and fingers to touches 1 and up, keys (as
// the engine's key codes, arrows and function keys included) and text to the
// keyboard handler, Ctrl+F1 to Ctrl+F4 to device orientations.
#pragma once

#include "PlatformKit/Foundation/Geometry.h"
#include "PlatformKit/GL/GLBackend.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct SDL_Window;

namespace plat
{
class Application;
struct MouseCursorImage;

class SdlWindowHost final : public GLBackend
{
public:
    SdlWindowHost();
    ~SdlWindowHost() override;

    // True when the environment names a display to open windows on.
    static bool displayAvailable();

    // Opens a window showing the screen's points at the resolution the
    // game draws at (pixels; the points' size when empty), scaled down to
    // fit the display's usable area when it is larger, keeping its aspect.
    // Answers false, with a logged error, when SDL cannot open one.
    bool open(const std::string& title, Size points, Size pixels = Size{});
    // The window size for a wanted size on a display's usable area: the
    // wanted size when it fits (or the area is unknown), else the largest
    // size of its aspect inside the area.
    static Size fitWindow(Size wanted, Size usable);
    void close();
    bool isOpen() const { return m_Window != nullptr; }
    // The SDL window id (for tools that drive it), 0 when closed.
    uint32_t windowId() const;
    // The cursor shown over the window: MouseCursor's picture while open.
    void* cursor() const { return m_Cursor; }

    // Delivers every pending SDL event to the application.
    void pumpEvents(Application& app);

    void* createContext(int api, void* share) override;
    void destroyContext(void* context) override;
    bool makeCurrent(void* context) override;
    void present(GLContext& context, unsigned framebuffer, int width, int height) override;
    const char* name() const override { return "window"; }
    bool showsFrames() const override { return true; }

private:
    // The device's accelerometer and gyroscope when SDL finds them: they
    // feed the motion manager.
    void openSensors();
    void closeSensors();
    void showCursor(const MouseCursorImage* image);

    SDL_Window* m_Window = nullptr;
    void* m_Cursor = nullptr; // SDL_Cursor made from the picture, null for the default
    std::vector<void*> m_Sensors;
    bool m_OwnsSensors = false;
    Size m_Points;
    bool m_OwnsVideo = false;
    bool m_MouseDown = false;
    // F1-F4 pressed with Ctrl (device turns) until they are released.
    bool m_TurningKeys[4] = {};
    std::map<int64_t, int64_t> m_Fingers; // SDL finger id -> touch number
    int64_t m_NextFinger = 1;
};
} // namespace plat
