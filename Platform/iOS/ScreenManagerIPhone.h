// The screen service of the player: the process-wide IPhoneScreenState
// (declared in PlayerInterface.h) and the screen manager operations that the
// engine and the scripts call on it, plus the rotation and status-bar answers
// of the root view controllers. The game view reports surface sizes and
// orientations into the state; the application delegate reads the requests
// every frame. Main thread only.
#pragma once

#include "Runtime/Graphics/Textures/ScreenManager.h"

// Orientation values: 0 none, 1 portrait, 2 portrait upside down, 3 landscape
// left, 4 landscape right, 5 auto-rotation (a request only).
class ScreenManagerIPhone : public ScreenManager
{
public:
    // The engine's one screen manager (GetScreenManagerPtr), made here when
    // the engine has not made it yet.
    static ScreenManagerIPhone& Get();
    // The maker the player layer installs before the engine starts.
    static ScreenManager* Create();

    // Records the request, fitted to the requested orientation (the current
    // one during auto-rotation); a width or height below 1 is kept as given
    // and then counts as no request in that dimension.
    void RequestResolution(int width, int height, bool fullscreen, int refreshRate) override;
    // The size changes only through surface recreation: answers true.
    bool SetResolutionImmediate(int width, int height, bool fullscreen, int refreshRate) override;
    ScreenResolution GetCurrentResolution() const override;
    void GetCurrentResolution(int& width, int& height, int& refreshRate) const;
    int GetWidth() const override;
    int GetHeight() const override;
    // -1 while the idle timer is disabled, else 15.
    int GetSleepTimeout() const override;
    // -1 disables the idle timer; any other value enables it.
    void SetSleepTimeout(int seconds) override;
    float GetDPI() const override;
    void RequestOrientation(int orientation) override;
    int GetScreenOrientation() const override;
    // Not to be used on this platform: prints a line and changes nothing.
    void SetScreenOrientation(int orientation) override;
    // The surface the engine renders at: the current size of the screen
    // state, which scripts read.
    void SetScreenSize(float width, float height) override;
    // Sets or clears auto-rotation bits (1, 2, 4, 8 for orientations 1-4)
    // and asks the platform to recheck the orientation.
    void SetIsOrientationEnabled(int bits, bool enabled) override;
    // The same for one orientation 1-4.
    void SetAllowedOrientation(int orientation, bool allowed);

    // The last request recorded by RequestResolution (-1 none).
    int PendingWidth() const { return m_RequestedWidth; }
    int PendingHeight() const { return m_RequestedHeight; }
};

// Rotation answers of the autorotating root controller: the platform
// supported-orientation mask (2, 4, 8, 16 for orientations 1-4) for the
// current request, and whether the controller may turn to an interface
// orientation.
unsigned DefaultSupportedInterfaceOrientations();
bool DefaultShouldAutorotateTo(int interfaceOrientation);

// Status-bar answers read once from the main bundle's information property
// list: hidden unless "UIStatusBarHidden" is false; light content (1) for the
// two black styles of "UIStatusBarStyle", else 0. ResetStatusBarCache makes
// the next call read the list again (tests).
bool PrefersStatusBarHidden();
int PreferredStatusBarStyle();
void ResetStatusBarCache();
