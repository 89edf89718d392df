// SDL2 window, its GLES contexts and its event translation.
#include "PlatformKit/App/SdlWindowHost.h"

#include "PlatformKit/App/Application.h"
#include "PlatformKit/App/MouseCursor.h"
#include "PlatformKit/Foundation/Log.h"
#include "PlatformKit/GL/GLContext.h"
#include "PlatformKit/Input/MotionManager.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace plat
{
namespace
{
// The engine's key codes: printable keys by their own (lower-case) code,
// the navigation, function, keypad and modifier keys in their own range.
// Keys the engine has no code for give 0 and are not delivered.
int EngineKeyCode(SDL_Keycode sym)
{
    // SDL gives these keys their ASCII value, so 'a' is 97 and Escape is 27. Its codes for keys
    // without a character lie far above 128 and go on to the ranges below.
    if (sym > 0 && sym < 128)
        return static_cast<int>(sym);
    if (sym >= SDLK_F1 && sym <= SDLK_F12)
        return 282 + static_cast<int>(sym - SDLK_F1);
    // F13 needs its own range because SDL's codes do not run on from F12 to F13, while the
    // engine's do: F12 is 293 and F13 is 294.
    if (sym >= SDLK_F13 && sym <= SDLK_F15)
        return 294 + static_cast<int>(sym - SDLK_F13);
    // SDL places keypad 0 after keypad 9, but the engine places it before keypad 1, so 1 to 9 map
    // as a range and 0 is a case below.
    if (sym >= SDLK_KP_1 && sym <= SDLK_KP_9)
        return 257 + static_cast<int>(sym - SDLK_KP_1);
    switch (sym)
    {
        case SDLK_KP_0: return 256;
        case SDLK_KP_PERIOD: return 266;
        case SDLK_KP_DIVIDE: return 267;
        case SDLK_KP_MULTIPLY: return 268;
        case SDLK_KP_MINUS: return 269;
        case SDLK_KP_PLUS: return 270;
        case SDLK_KP_ENTER: return 271;
        case SDLK_KP_EQUALS: return 272;
        case SDLK_UP: return 273;
        case SDLK_DOWN: return 274;
        case SDLK_RIGHT: return 275;
        case SDLK_LEFT: return 276;
        case SDLK_INSERT: return 277;
        case SDLK_HOME: return 278;
        case SDLK_END: return 279;
        case SDLK_PAGEUP: return 280;
        case SDLK_PAGEDOWN: return 281;
        case SDLK_NUMLOCKCLEAR: return 300;
        case SDLK_CAPSLOCK: return 301;
        case SDLK_SCROLLLOCK: return 302;
        case SDLK_RSHIFT: return 303;
        case SDLK_LSHIFT: return 304;
        case SDLK_RCTRL: return 305;
        case SDLK_LCTRL: return 306;
        case SDLK_RALT: return 307;
        case SDLK_LALT: return 308;
        case SDLK_RGUI: return 309;
        case SDLK_LGUI: return 310;
        case SDLK_MODE: return 313;
        case SDLK_HELP: return 315;
        case SDLK_PRINTSCREEN: return 316;
        case SDLK_SYSREQ: return 317;
        case SDLK_PAUSE: return 19;
        case SDLK_MENU: return 319;
        case SDLK_POWER: return 320;
        case SDLK_UNDO: return 322;
        default: return 0;
    }
}
} // namespace

SdlWindowHost::SdlWindowHost() = default;

SdlWindowHost::~SdlWindowHost()
{
    close();
}

// A variable that is set but empty counts as no display.
bool SdlWindowHost::displayAvailable()
{
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

// Only ever shrinks, with one scale for both sides so the proportions hold. An empty `usable`
// means the display's size is unknown and leaves the wish as it is. For 2048x1536 wanted in
// 1600x768 the scales are 0.78125 and 0.5, so the window becomes 1024x768. The lower bound of 1
// keeps a very thin window from rounding down to nothing.
Size SdlWindowHost::fitWindow(Size wanted, Size usable)
{
    if (usable.width <= 0 || usable.height <= 0 || (wanted.width <= usable.width && wanted.height <= usable.height))
        return wanted;
    const double scale = std::min(usable.width / wanted.width, usable.height / wanted.height);
    return Size{std::max(1.0, std::floor(wanted.width * scale)), std::max(1.0, std::floor(wanted.height * scale))};
}

// Brings up video, then the window, then text input, sensors and the cursor presenter, as the
// later steps need the earlier ones. A call while the window is open answers true and ignores its
// arguments. GL contexts are not made here but by createContext, which needs the window.
bool SdlWindowHost::open(const std::string& title, Size points, Size pixels)
{
    if (m_Window)
        return true;
    if (!displayAvailable())
    {
        Log(LogLevel::Error, "window: cannot open a window: no display (DISPLAY is not set)");
        return false;
    }
    // EGL under X11 too, so both modes use the same GL driver path.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // Makes the click that gives the window focus arrive as a button event too, so that first tap
    // reaches the application.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    {
        Log(LogLevel::Error, "window: cannot start SDL video: %s", SDL_GetError());
        return false;
    }
    // Set before the checks below, so that close() gives the video subsystem back when one of them
    // fails.
    m_OwnsVideo = true;
    // SDL falls back to drivers without a screen; those show nothing.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::string(driver) == "offscreen" || std::string(driver) == "dummy")
    {
        Log(LogLevel::Error, "window: cannot open a window: no display driver (SDL chose \"%s\")", driver ? driver : "none");
        close();
        return false;
    }
    // SDL reads these attributes when it creates the window, so they must be set before
    // SDL_CreateWindow. createContext sets the version again for each context.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    if (pixels.width <= 0 || pixels.height <= 0)
        pixels = points;
    SDL_Rect usable{};
    Size area{};
    // On failure `area` stays 0x0, which fitWindow takes as an unknown display size.
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0)
        area = Size{static_cast<double>(usable.w), static_cast<double>(usable.h)};
    const Size shown = fitWindow(pixels, area);
    int width = static_cast<int>(shown.width), height = static_cast<int>(shown.height);
    // Tested after the fit, so a request above the limit still passes when the display shrinks it
    // enough.
    if (width < 1 || height < 1 || width > 16384 || height > 16384)
    {
        Log(LogLevel::Error, "window: bad window size %dx%d", width, height);
        close();
        return false;
    }
    m_Window = SDL_CreateWindow(title.c_str(), 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
    if (!m_Window)
    {
        Log(LogLevel::Error, "window: cannot open a window: %s", SDL_GetError());
        close();
        return false;
    }
    // Touch positions are reported in this size, however far the window itself was shrunk.
    m_Points = points;
    // SDL sends SDL_TEXTINPUT only while text input is on, and pumpEvents depends on those events
    // for sendText.
    SDL_StartTextInput();
    openSensors();
    // The presenter is called at once, so a cursor chosen before the window opened shows up now.
    // It captures `this`, so close() has to detach it.
    MouseCursor::setPresenter([this](const MouseCursorImage* image) { showCursor(image); });
    return true;
}

// Replaces the window's cursor; null, or a picture SDL cannot turn into a cursor, gives the system
// default.
void SdlWindowHost::showCursor(const MouseCursorImage* image)
{
    SDL_Cursor* cursor = nullptr;
    if (image != nullptr)
    {
        // The surface borrows the image's bytes instead of copying them, with rows of width * 4
        // bytes. SDL_CreateColorCursor makes its own copy, so the surface can be freed right after
        // it.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image->rgba.data()), image->width,
                                                                  image->height, 32, image->width * 4, SDL_PIXELFORMAT_RGBA32);
        if (surface != nullptr)
        {
            cursor = SDL_CreateColorCursor(surface, image->hotSpotX, image->hotSpotY);
            SDL_FreeSurface(surface);
        }
        if (cursor == nullptr)
            Log(LogLevel::Warning, "window: cannot make a %dx%d cursor: %s", image->width, image->height, SDL_GetError());
    }
    // The new cursor is put up before the old one is freed, so the cursor in use is not the one
    // being destroyed. m_Cursor stays null for the default, which belongs to SDL and is not freed
    // here.
    SDL_SetCursor(cursor != nullptr ? cursor : SDL_GetDefaultCursor());
    if (m_Cursor != nullptr)
        SDL_FreeCursor(static_cast<SDL_Cursor*>(m_Cursor));
    m_Cursor = cursor;
}

// Sensors are optional: when the subsystem does not start, this returns without a message and the
// window opens all the same.
void SdlWindowHost::openSensors()
{
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0)
        return;
    m_OwnsSensors = true;
    bool accelerometer = false, gyroscope = false;
    for (int i = 0; i < SDL_NumSensors(); ++i)
    {
        const SDL_SensorType type = SDL_SensorGetDeviceType(i);
        if (type != SDL_SENSOR_ACCEL && type != SDL_SENSOR_GYRO)
            continue;
        if (SDL_Sensor* sensor = SDL_SensorOpen(i))
        {
            m_Sensors.push_back(sensor);
            // A kind counts as available only once a sensor of it has really opened, not when it
            // is merely listed.
            accelerometer = accelerometer || type == SDL_SENSOR_ACCEL;
            gyroscope = gyroscope || type == SDL_SENSOR_GYRO;
        }
    }
    MotionManager::setAvailability(accelerometer, gyroscope, false);
}

void SdlWindowHost::closeSensors()
{
    // The sensors must be closed while their subsystem is still running. Clearing the list and the
    // flag makes a second call do nothing.
    for (void* sensor : m_Sensors)
        SDL_SensorClose(static_cast<SDL_Sensor*>(sensor));
    m_Sensors.clear();
    if (m_OwnsSensors)
        SDL_QuitSubSystem(SDL_INIT_SENSOR);
    m_OwnsSensors = false;
}

// Undoes open in reverse, and also serves a half-finished open: each part is released only if it
// was acquired. Repeated calls therefore do no harm, which the destructor relies on after an
// explicit close.
void SdlWindowHost::close()
{
    closeSensors();
    if (m_Window)
    {
        // Detached first, so that a later MouseCursor::set cannot call into a host whose window is
        // gone.
        MouseCursor::setPresenter(nullptr);
        SDL_SetCursor(SDL_GetDefaultCursor());
        if (m_Cursor != nullptr)
            SDL_FreeCursor(static_cast<SDL_Cursor*>(m_Cursor));
        m_Cursor = nullptr;
        // Releases whatever context is current before the window it draws to is destroyed.
        SDL_GL_MakeCurrent(m_Window, nullptr);
        SDL_DestroyWindow(m_Window);
        m_Window = nullptr;
    }
    // Stands outside the window test because open can fail after video has started but before a
    // window exists.
    if (m_OwnsVideo)
    {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        m_OwnsVideo = false;
    }
}

uint32_t SdlWindowHost::windowId() const
{
    return m_Window ? SDL_GetWindowID(m_Window) : 0;
}

// `api` is the OpenGL ES major version. The new context is left current on the window, replacing
// the one that was current before.
void* SdlWindowHost::createContext(int api, void* share)
{
    if (!m_Window)
    {
        Log(LogLevel::Error, "window: no window for a GL context");
        return nullptr;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, api);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    // SDL shares with whichever context is current, not with a named one, so `share` is made
    // current first. The attribute persists between calls and must be set back to 0 for a context
    // that shares nothing.
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, share ? 1 : 0);
    if (share)
        SDL_GL_MakeCurrent(m_Window, static_cast<SDL_GLContext>(share));
    SDL_GLContext context = SDL_GL_CreateContext(m_Window);
    if (!context)
    {
        Log(LogLevel::Error, "window: cannot create an OpenGL ES %d context: %s", api, SDL_GetError());
        return nullptr;
    }
    // The display link paces frames; swaps must not wait for the display.
    SDL_GL_SetSwapInterval(0);
    return context;
}

void SdlWindowHost::destroyContext(void* context)
{
    if (context)
        SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context));
}

bool SdlWindowHost::makeCurrent(void* context)
{
    // Without a window, releasing the context counts as done, while binding one fails.
    if (!m_Window)
        return context == nullptr;
    if (SDL_GL_MakeCurrent(m_Window, static_cast<SDL_GLContext>(context)) != 0)
    {
        Log(LogLevel::Error, "window: cannot make the context current: %s", SDL_GetError());
        return false;
    }
    return true;
}

// Copies the finished frame to the window, scaled to its drawable size, and swaps. If fitWindow
// halved a 2048x1536 window, the frame lands in 1024x768.
void SdlWindowHost::present(GLContext& context, unsigned framebuffer, int width, int height)
{
    if (!m_Window)
        return;
    int drawableWidth = 0, drawableHeight = 0;
    SDL_GL_GetDrawableSize(m_Window, &drawableWidth, &drawableHeight);
    // A blit on level 3, a textured quad on level 2; the window's own
    // framebuffer is 0.
    context.copyFramebuffer(framebuffer, width, height, 0, drawableWidth, drawableHeight);
    SDL_GL_SwapWindow(m_Window);
}

// Empties SDL's queue without waiting and turns each event into a call on the application or the
// motion manager. m_MouseDown, m_Fingers and m_TurningKeys live in the host because a press and
// its release may arrive in different calls.
void SdlWindowHost::pumpEvents(Application& app)
{
    int windowWidth = 1, windowHeight = 1;
    if (m_Window)
        SDL_GetWindowSize(m_Window, &windowWidth, &windowHeight);
    // Maps window coordinates to points: with 1024x768 points in a 512x384 window, a click at
    // 256,96 becomes 512,192. The tests for 0 avoid a division by zero.
    auto toPoints = [&](double x, double y) {
        return Point{x * m_Points.width / (windowWidth > 0 ? windowWidth : 1), y * m_Points.height / (windowHeight > 0 ? windowHeight : 1)};
    };
    SDL_Event e;
    while (SDL_PollEvent(&e))
    {
        switch (e.type)
        {
        case SDL_QUIT: app.terminate(); break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
                app.activate();
            else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                app.resign();
            else if (e.window.event == SDL_WINDOWEVENT_CLOSE)
                app.terminate();
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Finger events are delivered as fingers; skip SDL's mouse copies.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT)
                break;
            // Drops a second press or a release without a press, so Began and Ended strictly
            // alternate for the mouse.
            if ((e.type == SDL_MOUSEBUTTONDOWN) == m_MouseDown)
                break;
            m_MouseDown = e.type == SDL_MOUSEBUTTONDOWN;
            // The mouse always acts as touch 0. SDL's click count becomes the tap count, at least
            // 1.
            app.sendTouches({TouchInput{0, m_MouseDown ? TouchPhase::Began : TouchPhase::Ended, toPoints(e.button.x, e.button.y),
                                        app.inputTimestamp(), e.button.clicks > 0 ? e.button.clicks : 1}});
            break;
        case SDL_MOUSEMOTION:
            // A touch screen has no hovering, so motion counts only while the button is held.
            if (e.motion.which == SDL_TOUCH_MOUSEID || !m_MouseDown)
                break;
            app.sendTouches({TouchInput{0, TouchPhase::Moved, toPoints(e.motion.x, e.motion.y), app.inputTimestamp(), 1}});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
        {
            // SDL's finger ids can be any 64-bit value, so each new finger gets the next number
            // from m_NextFinger. A motion or release of a finger with no recorded press is
            // dropped.
            int64_t finger = static_cast<int64_t>(e.tfinger.fingerId);
            auto it = m_Fingers.find(finger);
            if (e.type == SDL_FINGERDOWN)
            {
                if (it == m_Fingers.end())
                    it = m_Fingers.emplace(finger, m_NextFinger++).first;
            }
            else if (it == m_Fingers.end())
                break;
            TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began : e.type == SDL_FINGERUP ? TouchPhase::Ended : TouchPhase::Moved;
            // SDL gives finger positions as fractions of the window, so they are multiplied by the
            // point size directly, without toPoints: 0.25 across 1024 points is 256.
            Point p{e.tfinger.x * m_Points.width, e.tfinger.y * m_Points.height};
            app.sendTouches({TouchInput{it->second, phase, p, app.inputTimestamp(), 1}});
            // Erased only after sending, which still reads the number through `it`. If SDL uses
            // the same id again, that touch gets a new number.
            if (phase == TouchPhase::Ended)
                m_Fingers.erase(it);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
        {
            // A held key is thus one press and one release for the engine.
            if (e.key.repeat)
                break;
            SDL_Keycode sym = e.key.keysym.sym;
            // Ctrl+F1 to Ctrl+F4 turn the device; plain function keys are
            // keys. The release of a turning key is swallowed too, whether
            // Ctrl is still held then or not.
            if (sym >= SDLK_F1 && sym <= SDLK_F4)
            {
                // F1 to F4 give indexes 0 to 3 and orientations 1 to 4, so Ctrl+F3 uses index 2
                // and turns to 3. A key pressed without Ctrl leaves its flag false, so its release
                // is delivered even if Ctrl is held by then.
                bool& turning = m_TurningKeys[sym - SDLK_F1];
                if (e.type == SDL_KEYDOWN && (e.key.keysym.mod & KMOD_CTRL) != 0)
                {
                    turning = true;
                    app.setDeviceOrientation(1 + static_cast<int>(sym - SDLK_F1));
                    break;
                }
                if (e.type == SDL_KEYUP && turning)
                {
                    turning = false;
                    break;
                }
            }
            if (int code = EngineKeyCode(sym))
                app.sendKey(code, e.type == SDL_KEYDOWN);
            break;
        }
        // Typed text travels apart from the key codes, with the keyboard layout and Shift already
        // applied by SDL.
        case SDL_TEXTINPUT: app.sendText(e.text.text); break;
        case SDL_SENSORUPDATE:
        {
            // The event carries only an instance id, and the lookup gives null when no open sensor
            // has it; such a reading is dropped.
            SDL_Sensor* sensor = SDL_SensorFromInstanceID(e.sensor.which);
            const float* v = e.sensor.data;
            if (sensor != nullptr && SDL_SensorGetType(sensor) == SDL_SENSOR_ACCEL)
                // Metres per second squared into g, as the platform reports.
                MotionManager::pushAcceleration({v[0] / SDL_STANDARD_GRAVITY, v[1] / SDL_STANDARD_GRAVITY, v[2] / SDL_STANDARD_GRAVITY},
                                                app.inputTimestamp());
            else if (sensor != nullptr && SDL_SensorGetType(sensor) == SDL_SENSOR_GYRO)
                MotionManager::pushGyro({v[0], v[1], v[2]});
            break;
        }
        default: break;
        }
    }
}
} // namespace plat
