// The shell's answers to the player layer: see PlayerShell.h.
#include "Classes/PlayerShell.h"

#include "Classes/Nuvra/DisplayManager.h"
#include "Classes/Nuvra/WWWConnection.h"
#include "Classes/NuvraAppController.h"
#include "Classes/ShellState.h"
#include "Classes/UI/Keyboard.h"
#include "Classes/Video/FullScreenMovie.h"

// Answers the player layer by passing each call to the application controller, the display manager
// or the shell's free functions for keyboard, activity indicator, movies and web requests. The
// methods here keep no state of their own, so an answer reflects the shell at the moment of the
// call. The controller, its view and the main display may be absent, and callers then get a
// neutral answer (null, false or orientation 1) or a call that does nothing.
plat::View* ShellPlayerDelegate::gameView()
{
    NuvraAppController* controller = GetAppController();
    return controller != nullptr ? controller->nuvraView() : nullptr;
}

int ShellPlayerDelegate::gameViewContentOrientation()
{
    NuvraAppController* controller = GetAppController();
    // Orientation 1 is the answer while there is no controller or no game view, so callers need no
    // null case of their own.
    return controller != nullptr && controller->nuvraView() != nullptr ? controller->nuvraView()->contentOrientation() : 1;
}

int ShellPlayerDelegate::contentOrientationOfGameView(const void* gameView)
{
    // A cast from const void* neither checks the type nor adjusts the address, so the pointer must
    // really designate a NuvraView; only null is caught.
    return gameView != nullptr ? static_cast<const NuvraView*>(gameView)->contentOrientation() : 1;
}

plat::ViewController* ShellPlayerDelegate::rootViewController()
{
    NuvraAppController* controller = GetAppController();
    return controller != nullptr ? controller->rootViewController() : nullptr;
}

void ShellPlayerDelegate::updateOrientationFromRootController()
{
    NuvraAppController* controller = GetAppController();
    // The root controller is passed by reference, so it must be known to exist before it is
    // dereferenced.
    if (controller != nullptr && controller->rootViewController() != nullptr)
        controller->updateOrientationFromController(*controller->rootViewController());
}

bool ShellPlayerDelegate::multipleTouchEnabled()
{
    NuvraAppController* controller = GetAppController();
    return controller != nullptr && controller->nuvraView() != nullptr && controller->nuvraView()->multipleTouchEnabled();
}

void ShellPlayerDelegate::setMultipleTouchEnabled(bool enabled)
{
    NuvraAppController* controller = GetAppController();
    if (controller != nullptr && controller->nuvraView() != nullptr)
        controller->nuvraView()->setMultipleTouchEnabled(enabled);
}

plat::Screen* ShellPlayerDelegate::mainDisplayScreen()
{
    DisplayConnection* main = DisplayManager::Instance().mainDisplay();
    return main != nullptr ? main->screen : nullptr;
}

void ShellPlayerDelegate::displaySystemSize(plat::Screen* screen, int& width, int& height)
{
    DisplaySystemSize(screen, &width, &height);
}

void ShellPlayerDelegate::displayRenderingBuffers(plat::Screen* screen, EngineRenderSurface*& color,
    EngineRenderSurface*& depth)
{
    DisplayRenderingBuffers(screen, &color, &depth);
}

void ShellPlayerDelegate::setDisplayRenderingResolution(plat::Screen* screen, int width, int height)
{
    SetDisplayRenderingResolution(screen, width, height);
}

// Reads a table that ComputeOSVersionFlags fills; until that has run, the answer is false for
// every version.
bool ShellPlayerDelegate::isOSVersionAtLeast(ShellOSVersion version) { return IsOSVersionAtLeast(version); }

void ShellPlayerDelegate::showKeyboard(int keyboardType, bool autocorrection, bool multiline, bool secure, bool alert,
    const char* text, const char* placeholder)
{
    ShowKeyboard(keyboardType, autocorrection, multiline, secure, alert, text, placeholder);
}

void ShellPlayerDelegate::hideKeyboard() { HideKeyboard(); }
void ShellPlayerDelegate::setKeyboardText(const char* text) { SetKeyboardText(text); }

std::string ShellPlayerDelegate::keyboardText()
{
    // GetKeyboardText goes through KeyboardDelegate::Instance, so asking for the text creates the
    // keyboard delegate when there is none yet.
    std::string text;
    GetKeyboardText(text);
    return text;
}

bool ShellPlayerDelegate::isKeyboardActive() { return IsKeyboardActive(); }
bool ShellPlayerDelegate::isKeyboardDone() { return IsKeyboardDone(); }
bool ShellPlayerDelegate::wasKeyboardCanceled() { return WasKeyboardCanceled(); }
void ShellPlayerDelegate::setKeyboardInputHidden(bool hidden) { SetKeyboardInputHidden(hidden); }
bool ShellPlayerDelegate::isKeyboardInputHidden() { return IsKeyboardInputHidden(); }
void ShellPlayerDelegate::keyboardArea(float& x, float& y, float& width, float& height) { GetKeyboardArea(x, y, width, height); }

void ShellPlayerDelegate::startActivityIndicator() { StartActivityIndicator(); }
void ShellPlayerDelegate::stopActivityIndicator() { StopActivityIndicator(); }

void ShellPlayerDelegate::playFullScreenMovie(const std::string& path, const unsigned char background[4], int controlMode,
    int scalingMode)
{
    StartFullScreenMovie(path, background, controlMode, scalingMode);
}

PlayerWebConnection* ShellPlayerDelegate::startWebConnection(WWWConnectionOwner* owner, const plat::Value& headers,
    const char* url, const void* body, size_t length)
{
    // The body alone decides the method: a POST needs both a non-null pointer and a length above
    // 0. A non-null body of length 0 therefore goes out as a GET, and so does a null body whatever
    // its length.
    if (body != nullptr && length > 0)
        return StartWebPost(owner, headers, url, body, length);
    return StartWebGet(owner, headers, url);
}
