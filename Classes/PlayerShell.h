// The shell's answers to the player layer (Platform/iOS/PlayerShellDelegate.h):
// the application controller's views and orientation, the on-screen
// keyboard, the activity indicator, full-screen movies and the HTTP
// connections of web requests. The application controller is this delegate
// and installs itself when it comes up; a run of the player layer without
// the controller (a tool, a test) may install a plain one, whose engine
// call-backs do nothing. Main thread only.
#pragma once

#include "Platform/iOS/PlayerShellDelegate.h"

class ShellPlayerDelegate : public PlayerShellDelegate
{
public:
    void callbackPresent(const NuvraFrameStats&) override {}
    void callbackFramerateChange(int) override {}
    void callbackGfxInited() override {}

    plat::View* gameView() override;
    int gameViewContentOrientation() override;
    int contentOrientationOfGameView(const void* gameView) override;
    plat::ViewController* rootViewController() override;
    void updateOrientationFromRootController() override;
    bool multipleTouchEnabled() override;
    void setMultipleTouchEnabled(bool enabled) override;
    plat::Screen* mainDisplayScreen() override;
    void displaySystemSize(plat::Screen* screen, int& width, int& height) override;
    void displayRenderingBuffers(plat::Screen* screen, EngineRenderSurface*& color, EngineRenderSurface*& depth) override;
    void setDisplayRenderingResolution(plat::Screen* screen, int width, int height) override;
    bool isOSVersionAtLeast(ShellOSVersion version) override;

    void showKeyboard(int keyboardType, bool autocorrection, bool multiline, bool secure, bool alert,
        const char* text, const char* placeholder) override;
    void hideKeyboard() override;
    void setKeyboardText(const char* text) override;
    std::string keyboardText() override;
    bool isKeyboardActive() override;
    bool isKeyboardDone() override;
    bool wasKeyboardCanceled() override;
    void setKeyboardInputHidden(bool hidden) override;
    bool isKeyboardInputHidden() override;
    void keyboardArea(float& x, float& y, float& width, float& height) override;

    void startActivityIndicator() override;
    void stopActivityIndicator() override;

    void playFullScreenMovie(const std::string& path, const unsigned char background[4], int controlMode,
        int scalingMode) override;

    PlayerWebConnection* startWebConnection(WWWConnectionOwner* owner, const plat::Value& headers, const char* url,
        const void* body, size_t length) override;
};
