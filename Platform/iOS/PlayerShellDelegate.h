// The player layer's one way into the application shell: the shell's
// delegate, which the shell installs when its application controller comes
// up (SetPlayerShellDelegate) and removes when it goes. It receives the
// engine's call-backs and answers what the player layer needs of the shell:
// its views and orientation, the on-screen keyboard, the activity indicator,
// full-screen movies and the HTTP connections of web requests. While none is
// installed the player layer runs without a shell: views and keyboards are
// absent, movies do not play and web requests fail at once. Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace plat
{
class Screen;
class Value;
class View;
class ViewController;
}

struct EngineRenderSurface;
struct NuvraFrameStats;

// The system versions the shell tells apart (at least 4.2, 4.3, ...).
enum ShellOSVersion
{
    kOS_4_2,
    kOS_4_3,
    kOS_5_0,
    kOS_6_0,
    kOS_7_0,
    kOS_8_0,
    kOS_8_1,
    kOS_8_2
};

// What a web request's connection reports back to the request.
class WWWConnectionOwner
{
public:
    virtual ~WWWConnectionOwner() = default;
    virtual void WWWDelegateResponse(int status, uint32_t expectedLength, const std::string& headers) = 0;
    virtual void WWWDelegateHTTPError(int status, const std::string& statusText) = 0;
    virtual void WWWDelegateProgress(size_t received, uint32_t expected) = 0;
    virtual void WWWDelegateUploadProgress(int64_t written, int64_t toWrite) = 0;
    virtual void WWWDelegateFinished() = 0;
    virtual void WWWDelegateFailed(const std::string& error) = 0;
};

// One HTTP connection the shell runs for one web request, on the run loop of
// the thread that made the request.
class PlayerWebConnection
{
public:
    // Null before any data.
    virtual const void* receivedBytes() const = 0;
    virtual size_t receivedLength() const = 0;
    virtual const char* requestURL() const = 0;
    virtual int statusCode() const = 0;
    // Marks the connection: it stops at its next data.
    virtual void abortConnection() = 0;
    // Cancels the connection and frees it; no report follows.
    virtual void releaseConnection() = 0;

protected:
    ~PlayerWebConnection() = default;
};

class PlayerShellDelegate
{
public:
    virtual ~PlayerShellDelegate() = default;

    // The engine's call-backs.
    virtual void callbackPresent(const NuvraFrameStats& stats) = 0;
    virtual void callbackFramerateChange(int rate) = 0;
    virtual void callbackGfxInited() = 0;

    // The game view, its orientation (1-4; 1 without a view) and the root
    // controller of the application's window; null without them.
    virtual plat::View* gameView() = 0;
    virtual int gameViewContentOrientation() = 0;
    // The content orientation of a game view that posted a rotation
    // notification (its object); 1 for null.
    virtual int contentOrientationOfGameView(const void* gameView) = 0;
    virtual plat::ViewController* rootViewController() = 0;
    // Re-reads the interface orientation from the root controller.
    virtual void updateOrientationFromRootController() = 0;
    virtual bool multipleTouchEnabled() = 0;
    virtual void setMultipleTouchEnabled(bool enabled) = 0;
    // The screen of the main display; null before the displays are up.
    virtual plat::Screen* mainDisplayScreen() = 0;
    // A display's system size in pixels, its rendering buffers and a new
    // rendering resolution (null screen: the main display).
    virtual void displaySystemSize(plat::Screen* screen, int& width, int& height) = 0;
    virtual void displayRenderingBuffers(plat::Screen* screen, EngineRenderSurface*& color,
        EngineRenderSurface*& depth) = 0;
    virtual void setDisplayRenderingResolution(plat::Screen* screen, int width, int height) = 0;
    // Whether the system is at least the version, as the shell found it at launch.
    virtual bool isOSVersionAtLeast(ShellOSVersion version) = 0;

    // The on-screen keyboard.
    virtual void showKeyboard(int keyboardType, bool autocorrection, bool multiline, bool secure, bool alert,
        const char* text, const char* placeholder) = 0;
    virtual void hideKeyboard() = 0;
    virtual void setKeyboardText(const char* text) = 0;
    virtual std::string keyboardText() = 0;
    virtual bool isKeyboardActive() = 0;
    virtual bool isKeyboardDone() = 0;
    virtual bool wasKeyboardCanceled() = 0;
    virtual void setKeyboardInputHidden(bool hidden) = 0;
    virtual bool isKeyboardInputHidden() = 0;
    virtual void keyboardArea(float& x, float& y, float& width, float& height) = 0;

    virtual void startActivityIndicator() = 0;
    virtual void stopActivityIndicator() = 0;

    // A full-screen movie over the paused game (a path or URL).
    virtual void playFullScreenMovie(const std::string& path, const unsigned char background[4], int controlMode,
        int scalingMode) = 0;

    // Starts a GET, or a POST of the body when one is given (its length
    // field replaces any in the headers); the connection reports to owner.
    virtual PlayerWebConnection* startWebConnection(WWWConnectionOwner* owner, const plat::Value& headers,
        const char* url, const void* body, size_t length) = 0;
};

void SetPlayerShellDelegate(PlayerShellDelegate* delegate);
PlayerShellDelegate* GetPlayerShellDelegate();
