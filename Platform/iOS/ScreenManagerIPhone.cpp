// The screen state, the screen manager and the root controllers' rotation
// and status-bar answers: see ScreenManagerIPhone.h.
#include "Platform/iOS/ScreenManagerIPhone.h"

#include "Platform/iOS/DeviceIdentification.h"
#include "Platform/iOS/PlayerInterface.h"
#include "PlatformKit/App/Application.h"
#include "PlatformKit/Bundle/Bundle.h"
#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Core/Services/RenderingServices.h"

#include <utility>

namespace ScreenManagerIPhoneDetail
{
// Keeps one process-wide screen record and fits sizes to orientations as either changes. Requests
// from the engine pass through the screen manager into the requested fields;
// UpdateSystemResolution later combines them with the surface's real size to give the current size
// and orientation. The root controllers' rotation answers are worked out from the same record,
// from the requested orientation and the auto-rotation mask. The status-bar answers come from the
// bundle's information dictionary and are cached apart from it.
IPhoneScreenState g_Screen;

// Orientations 0 and 5 are neither portrait nor landscape, so NeedsSwap is false for them and a
// size is left as given; a square size is never swapped either.
bool IsPortrait(int o) { return o == 1 || o == 2; }
bool IsLandscape(int o) { return o == 3 || o == 4; }

// True when a size of w x h does not have the shape of orientation o.
bool NeedsSwap(int o, int w, int h) { return (IsPortrait(o) && h < w) || (IsLandscape(o) && w < h); }

// Platform supported-orientation mask of an engine orientation 1-4.
unsigned PlatformMask(int o) { return 1u << o; }

// A value counts only once its own read flag is set; the two settings are read independently, on
// first use.
struct StatusBarCache
{
    bool hiddenRead = false, hidden = true;
    bool styleRead = false;
    int style = 0;
};
StatusBarCache g_StatusBar;
} // namespace ScreenManagerIPhoneDetail

IPhoneScreenState& GetScreenState() { return ScreenManagerIPhoneDetail::g_Screen; }

void GetRequestedRenderingSize(int& width, int& height)
{
    // Each dimension falls back by itself: a request of 1280 x 0 over a current 1136 x 640 gives
    // 1280 x 640.
    const IPhoneScreenState& screen = GetScreenState();
    width = screen.requestedW > 0 ? screen.requestedW : screen.currentW;
    height = screen.requestedH > 0 ? screen.requestedH : screen.currentH;
}

void GetSystemSurfaceSize(int& width, int& height)
{
    width = GetScreenState().systemW;
    height = GetScreenState().systemH;
}

void UpdateSystemResolution(int width, int height, int orientation)
{
    IPhoneScreenState& s = GetScreenState();
    s.systemW = width;
    s.systemH = height;
    // The reported orientation is corrected to the surface's shape (sizes
    // compared unsigned, as the view reports them).
    const unsigned w = static_cast<unsigned>(width), h = static_cast<unsigned>(height);
    // At 1024 x 768 a reported 1 becomes 3 and 2 becomes 4; at 768 x 1024 a reported 3 becomes 2
    // and 4 becomes 1. A square surface keeps what was reported.
    int o = orientation;
    if ((o == 1 || o == 2) && h < w)
        o = o == 1 ? 3 : 4;
    else if ((o == 3 || o == 4) && w < h)
        o = o == 3 ? 2 : 1;
    s.currentOrientation = o;
    // The request is turned to the corrected orientation before the current size is taken from it.
    // With orientation 3, a stored 480 x 640 becomes 640 x 480, and it stays turned in the record
    // for later calls.
    if (s.requestedW > 0 && s.requestedH > 0 && ScreenManagerIPhoneDetail::NeedsSwap(o, s.requestedW, s.requestedH))
        std::swap(s.requestedW, s.requestedH);
    s.currentW = s.requestedW > 0 ? s.requestedW : width;
    s.currentH = s.requestedH > 0 ? s.requestedH : height;
}

void SetCurrentResolution(int width, int height)
{
    GetScreenState().currentW = width;
    GetScreenState().currentH = height;
    // The cameras' window and the engine's screen size are one value.
    if (RenderingServices* services = GetRenderingServices())
        services->SetWindowRect(0, 0, width, height);
}

void SetAllowedAutorotation(unsigned maskBit, bool allowed)
{
    // The argument may carry several bits at once: clearing 4 from a mask of 5 leaves 1.
    unsigned& mask = GetScreenState().autorotationMask;
    mask = allowed ? (mask | maskBit) : (mask & ~maskBit);
}

bool IsAutorotationAllowed(unsigned maskBit) { return (GetScreenState().autorotationMask & maskBit) != 0; }

int GetRequestedOrientation() { return GetScreenState().requestedOrientation; }
// Goes through the manager instead of writing the record, because the manager also turns a stored
// size request to the new orientation.
void RequestOrientation(int orientation) { ScreenManagerIPhone::Get().RequestOrientation(orientation); }

void RequestResolutionIOS(unsigned width, unsigned height)
{
    ConsolePrintf("Requesting Resolution: %ux%u\n", width, height);
    ScreenManagerIPhone::Get().RequestResolution(static_cast<int>(width), static_cast<int>(height), true, -1);
}

ScreenManagerIPhone& ScreenManagerIPhone::Get()
{
    // Made on first use. The factory has to be installed before InitScreenManager runs, so that
    // the manager it sets up is of this class, which the unchecked cast below relies on.
    if (GetScreenManagerPtr() == nullptr)
    {
        SetScreenManagerFactory(&ScreenManagerIPhone::Create);
        InitScreenManager();
    }
    // Only this layer installs a maker, so the engine's manager is ours.
    return *static_cast<ScreenManagerIPhone*>(GetScreenManagerPtr());
}

ScreenManager* ScreenManagerIPhone::Create() { return NUVRA_NEW(ScreenManagerIPhone, kMemDefault)(); }

void ScreenManagerIPhone::RequestResolution(int width, int height, bool fullscreen, int refreshRate)
{
    // The base class gets the size as asked; only the screen record gets the turned one.
    ScreenManager::RequestResolution(width, height, fullscreen, refreshRate);
    IPhoneScreenState& s = GetScreenState();
    // Auto (5) has no shape of its own, so the size is fitted to the orientation the screen has
    // now.
    const int o = s.requestedOrientation == 5 ? s.currentOrientation : s.requestedOrientation;
    // With orientation 1 requested, 960 x 640 is stored as 640 x 960. Sizes below 1 are stored
    // unturned and mean no request. The current size does not change here.
    if (width >= 1 && height >= 1 && ScreenManagerIPhoneDetail::NeedsSwap(o, width, height))
        std::swap(width, height);
    s.requestedW = width;
    s.requestedH = height;
}

bool ScreenManagerIPhone::SetResolutionImmediate(int, int, bool, int)
{
    // Clears only the manager's own pending size; the request in the screen record stays, where
    // GetRequestedRenderingSize and UpdateSystemResolution read it.
    m_RequestedWidth = m_RequestedHeight = -1;
    return true;
}

ScreenResolution ScreenManagerIPhone::GetCurrentResolution() const
{
    return ScreenResolution{GetScreenState().currentW, GetScreenState().currentH, 60};
}

void ScreenManagerIPhone::GetCurrentResolution(int& width, int& height, int& refreshRate) const
{
    width = GetScreenState().currentW;
    height = GetScreenState().currentH;
    refreshRate = 60;
}

int ScreenManagerIPhone::GetWidth() const { return GetScreenState().currentW; }
int ScreenManagerIPhone::GetHeight() const { return GetScreenState().currentH; }

int ScreenManagerIPhone::GetSleepTimeout() const
{
    plat::Application* app = plat::Application::shared();
    // Only two answers exist: -1 while the idle timer is off, otherwise 15, whatever number of
    // seconds was set before.
    return app != nullptr && app->idleTimerDisabled() ? -1 : 15;
}

void ScreenManagerIPhone::SetSleepTimeout(int seconds)
{
    if (plat::Application* app = plat::Application::shared())
        app->setIdleTimerDisabled(seconds == -1);
}

float ScreenManagerIPhone::GetDPI() const { return DeviceDPI(); }

void ScreenManagerIPhone::RequestOrientation(int orientation)
{
    ScreenManager::RequestOrientation(orientation);
    IPhoneScreenState& s = GetScreenState();
    s.requestedOrientation = orientation;
    // Auto (5) leaves the stored size as it is; UpdateSystemResolution fits it once an actual
    // orientation is reported.
    if (s.requestedW >= 1 && s.requestedH >= 1 && ScreenManagerIPhoneDetail::NeedsSwap(orientation, s.requestedW, s.requestedH))
        std::swap(s.requestedW, s.requestedH);
}

int ScreenManagerIPhone::GetScreenOrientation() const { return GetScreenState().currentOrientation; }

void ScreenManagerIPhone::SetScreenOrientation(int)
{
    ConsolePrintf("DO NOT CALL ScreenManagerIPhone::SetScreenOrientation\n");
}

void ScreenManagerIPhone::SetScreenSize(float width, float height)
{
    ScreenManager::SetScreenSize(width, height);
    // Copied after the base call from the manager's own members, not from the float arguments, so
    // the record and the manager agree.
    GetScreenState().currentW = m_Width;
    GetScreenState().currentH = m_Height;
}

void ScreenManagerIPhone::SetIsOrientationEnabled(int bits, bool enabled)
{
    ScreenManager::SetIsOrientationEnabled(bits, enabled);
    // Keeps only the four orientation bits. The mask is written before the platform is asked to
    // rotate, since the controllers' answers are read from it.
    SetAllowedAutorotation(unsigned(bits) & 15u, enabled);
    if (plat::Application* app = plat::Application::shared())
        app->attemptRotationToDeviceOrientation();
}

void ScreenManagerIPhone::SetAllowedOrientation(int orientation, bool allowed)
{
    // Also keeps the shift below in range: 0 would shift by -1. Orientation 3 gives bit 4.
    if (orientation < 1 || orientation > 4)
        return;
    SetIsOrientationEnabled(1 << (orientation - 1), allowed);
}

unsigned DefaultSupportedInterfaceOrientations()
{
    const int requested = GetScreenState().requestedOrientation;
    if (requested == 5)
    {
        // The two masks differ by one place: orientation o is bit o-1 in the record and bit o for
        // the platform. A record mask of 5 (orientations 1 and 3) becomes 2 | 8 = 10.
        unsigned mask = 0;
        for (int o = 1; o <= 4; ++o)
            if (IsAutorotationAllowed(1u << (o - 1)))
                mask |= ScreenManagerIPhoneDetail::PlatformMask(o);
        // A script may clear every bit; the platform needs some orientation,
        // and portrait is the one the game is laid out for.
        return mask != 0 ? mask : ScreenManagerIPhoneDetail::PlatformMask(1);
    }
    if (requested >= 1 && requested <= 4)
        return ScreenManagerIPhoneDetail::PlatformMask(requested);
    // No request (0) or an unknown value is answered with portrait, so the mask is never empty.
    return ScreenManagerIPhoneDetail::PlatformMask(1);
}

bool DefaultShouldAutorotateTo(int interfaceOrientation)
{
    // An orientation outside 1-4 is treated as portrait, which also keeps the shift below valid.
    const int e = interfaceOrientation >= 1 && interfaceOrientation <= 4 ? interfaceOrientation : 1;
    const int requested = GetScreenState().requestedOrientation;
    if (requested == 5)
        return IsAutorotationAllowed(1u << (e - 1));
    return e == requested;
}

bool PrefersStatusBarHidden()
{
    auto& cache = ScreenManagerIPhoneDetail::g_StatusBar;
    if (!cache.hiddenRead)
    {
        const plat::Value& value = plat::Bundle::mainBundle().objectForInfoDictionaryKey("UIStatusBarHidden");
        if (value.kind() == plat::Value::Kind::String)
        {
            // A text reads true when it starts with Y, y, T, t or 1-9.
            const std::string& t = value.asString();
            // An empty text counts as '0' and so reads false; "YES" hides the bar, "NO" does not.
            const char c = t.empty() ? '0' : t[0];
            cache.hidden = c == 'Y' || c == 'y' || c == 'T' || c == 't' || (c >= '1' && c <= '9');
        }
        else
            cache.hidden = value.asBool(true);
        cache.hiddenRead = true;
    }
    return cache.hidden;
}

int PreferredStatusBarStyle()
{
    auto& cache = ScreenManagerIPhoneDetail::g_StatusBar;
    if (!cache.styleRead)
    {
        const plat::Value& value = plat::Bundle::mainBundle().objectForInfoDictionaryKey("UIStatusBarStyle");
        // Only the two black style names give 1; any other text, or a value that is not text,
        // gives 0.
        const bool black = value.kind() == plat::Value::Kind::String &&
            (value.asString() == "UIStatusBarStyleBlackOpaque" || value.asString() == "UIStatusBarStyleBlackTranslucent");
        cache.style = black ? 1 : 0;
        cache.styleRead = true;
    }
    return cache.style;
}

// Clears both read flags, so the next question about either setting reads the bundle again.
void ResetStatusBarCache() { ScreenManagerIPhoneDetail::g_StatusBar = {}; }
