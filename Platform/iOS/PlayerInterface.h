// The player interface: the flat set of plain functions through which the
// application shell and the engine reach each other. The shell calls the
// start, frame, pause and surface functions; the engine's present and
// frame-rate setter come back through NotifyPresent and NotifyFramerateChange,
// which the shell's delegate (PlayerShellDelegate.h) receives. The engine itself is reached through
// PlayerEngine (PlayerEngine.h). Main thread only.
#pragma once

#include "Platform/iOS/PlayerEngine.h"
#include "Platform/iOS/PlayerShellDelegate.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace plat
{
class Value;
}

struct EngineRenderSurface;
struct PlayerFrameStats;

// Handed to the delegate at each present: the player loop's per-phase time
// counters, its fixed-step count, then the device's fourteen counters.
struct NuvraFrameStats
{
    uint64_t phaseTimes[7] = {};
    int32_t fixedStepCount = 0;
    uint32_t deviceCounters[14] = {};
};


// Ends the process with a status (exit by default; tests record it instead and
// the caller returns).
using ShellExitHandler = void (*)(int status);
void SetShellExitHandler(ShellExitHandler handler);
void ShellExit(int status);

// The process-wide screen record: system, current and requested size in
// pixels and the current and requested orientation (0 none .. 5 auto).
struct IPhoneScreenState
{
    unsigned autorotationMask = 0;
    int systemW = 0, systemH = 0;
    int currentW = 0, currentH = 0;
    int requestedW = -1, requestedH = -1; // 0 or less: no request in that dimension
    int currentOrientation = 0;
    int requestedOrientation = 0;
};
// The state's functions live with the screen manager (ScreenManagerIPhone.h).
IPhoneScreenState& GetScreenState();
// Prints the request and hands it to the screen manager, which fits it to
// the orientation.
void RequestResolutionIOS(unsigned width, unsigned height);
void GetRequestedRenderingSize(int& width, int& height);
void GetSystemSurfaceSize(int& width, int& height);
void UpdateSystemResolution(int width, int height, int orientation);
void SetCurrentResolution(int width, int height);
int GetRequestedOrientation();
void RequestOrientation(int orientation);
// The auto-rotation mask: bits 1, 2, 4, 8 for orientations 1-4.
void SetAllowedAutorotation(unsigned maskBit, bool allowed);
bool IsAutorotationAllowed(unsigned maskBit);

// Start and stop (the process entry and the delegate call these).
int PlayerInitRuntimeIOS(int argc, const char* const* argv);
// False (with "   engine intialization failed" printed) when the engine
// cannot start; the caller ends the process with status 1.
bool PlayerInitIOSNoGraphics(const std::string& bundlePath);
void PlayerLoadMainDataIOS();
// Shuts the engine down and cleans up the runtime statics; once per start.
void PlayerCleanupIOS();
// Cleans up the runtime statics that PlayerInitRuntimeIOS made, whether or
// not the engine started; the process entry calls it on its way out, before
// the C++ run-time destroys any static, so every exit path tears the statics
// down in one order. A second call does nothing.
void PlayerCleanupRuntimeIOS();
// True from the engine's shutdown (termination or the scripts' quit) until
// the next start; no frame runs then.
bool IsPlayerShutDown();

// Pause, focus, frames.
void PlayerSetPausedIOS(int paused);
void PlayerSetFocusIOS(int focused);
void PlayerLoopOnceIOS();
// One frame when the player runs; a quit asked for by the scripts shuts down
// and ends the process with status 0.
void PlayerRunFrameIOS();
// Sensors and touches, when the player runs.
void PlayerUpdateInputIOS();

// Frame clock: the target frame rate clamped to 1..60 (30 below 1), the
// display link's interval at creation, and after a change by the scripts.
int DisplayLinkFrameRate();
int FrameIntervalForStart(int targetRate);
int FrameIntervalForChange(int rate);

// The present path of the GL ES devices.
void ReportFrameStatsIOS(const PlayerFrameStats& loopStats);
void NotifyPresent(const NuvraFrameStats& stats);
void NotifyFramerateChange(int rate);
void NotifyGfxInited();

// Player settings.
bool IsGLESAPIAllowed(int api);
int GetAntiAliasingSamples(int defaultSamples);
bool GetUse32BitDisplayBuffer();
bool GetUse24BitDepthBuffer();
bool GetUseOSAutorotation();
int GetTargetResolution();
int GetActivityIndicatorStyle();
int GetAccelerometerFrequency();

// External surfaces: created over a GL texture or renderbuffer (or updated in
// place when `surface` is given), destroyed (null does nothing). Levels 1 and
// 2 give plain records; level 3 the ES 3.0 device's display surface objects,
// made anew in place of a given one (keep the returned pointer).
EngineRenderSurface* CreateExternalColorSurface(int api, EngineRenderSurface* surface, unsigned glTexture,
                                                unsigned glRenderbuffer, int width, int height, bool use32bitColor,
                                                int samples, int flag);
EngineRenderSurface* CreateExternalDepthSurface(int api, EngineRenderSurface* surface, unsigned glTexture,
                                                unsigned glRenderbuffer, int width, int height, bool use24bitDepth,
                                                int samples, int flag);
void DestroyExternalColorSurface(int api, EngineRenderSurface* surface);
void DestroyExternalDepthSurface(int api, EngineRenderSurface* surface);
void RegisterExternalFramebuffer(int api, EngineRenderSurface* color, EngineRenderSurface* depth, unsigned framebuffer);
void SetBackBufferSurfaces(int api, EngineRenderSurface* color, EngineRenderSurface* depth);
void FinishRenderingIOS();
// A screen went away: queued GL work is finished and the cameras rendering
// into its colour or depth surface render into the back buffer.
void DetachCamerasFromSurfaces(EngineRenderSurface* color, EngineRenderSurface* depth);

// Services the engine and its internal calls reach through the shell
// (PlayerInterfaceServices.cpp).
// The folders searched for system fonts (Linux font folders, or the
// NUVRA_SYSTEM_FONT_FOLDERS list).
std::vector<std::string> GetOSFontFolders();
// The MD5 digest of `length` bytes into `digest` (16 bytes); answers 1.
int ComputeMD5(const void* data, size_t length, unsigned char digest[16]);
// The same digest over bytes that arrive in pieces: append each piece, then
// finish once; the result equals ComputeMD5 over all of them in order.
class MD5Stream
{
public:
    MD5Stream();
    ~MD5Stream();
    MD5Stream(const MD5Stream&) = delete;
    MD5Stream& operator=(const MD5Stream&) = delete;
    // Starts again with no bytes.
    void reset();
    void append(const void* data, size_t length);
    // The digest of everything appended since the last reset (all zeros when
    // the digest could not be computed).
    void finish(unsigned char digest[16]);

private:
    void* m_Context;
};
// The header map as a dictionary of texts, one entry per pair.
plat::Value HeadersToDictionary(const std::map<std::string, std::string>& headers);
// Hands the URL to the platform application's openURL, the one opener;
// answers whether it was started.
bool OpenURLIOS(const char* url);
// The input manager's key code for a key name, 0 for a name it does not list.
int GetKeyCodeByName(const std::string& name);
// Extra displays need no activation here: answers 0.
int ActivateDisplayImpl(int displayIndex, int width, int height, int refreshRate);
// Whether the game view takes more than one touch at a time.
bool IsMultiTouchEnabled();
void SetMultiTouchEnabled(bool enabled);

// Registers the shell's services with the engine core (frame-rate changes,
// presents, queued script messages, deferred events, touch reset).
void RegisterShellServicesIOS();
// The touches and sensors the scripting API reads (ScriptInputServices.h).
void RegisterScriptInputServicesIOS();
// The notification services the scripting API reaches (ScriptNotificationServices.h).
void RegisterScriptNotificationServicesIOS();
// The displays the scripting API reaches (ScriptDisplayServices.h).
void RegisterScriptDisplayServicesIOS();
// The screen and device settings of the older scripting names (ScriptDeviceSettings.h).
void RegisterScriptDeviceSettingsIOS();
// The social platform, ads, crash reports and cursor for the scripts
// (ScriptPlatformServicesIOS.cpp); the count is of live script ads.
void RegisterScriptPlatformServicesIOS();
void UnregisterScriptPlatformServicesIOS();
size_t LiveScriptAdCountIOS();
void UnregisterShellServicesIOS();
