// The application object: the one per process that owns the delegate, the
// run loop, the windows and the life-cycle state, and turns input from the
// timeline or the window host into delegate calls and touches.
#pragma once

#include "PlatformKit/Foundation/Value.h"
#include "PlatformKit/Input/Touch.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace plat
{
class Application;
class RunLoop;
class Window;

enum class ApplicationState
{
    Active,
    Inactive,
    Background
};

// The platform's calls into the application. Every method has an empty
// default, so a delegate implements only what it needs.
class ApplicationDelegate
{
public:
    virtual ~ApplicationDelegate() = default;
    // Launch options: a dictionary, empty for an ordinary launch. Answering
    // false ends the run with status 1.
    virtual bool didFinishLaunching(Application&, const Value& /*launchOptions*/) { return true; }
    virtual void didBecomeActive(Application&) {}
    virtual void willResignActive(Application&) {}
    virtual void didEnterBackground(Application&) {}
    virtual void willEnterForeground(Application&) {}
    virtual void didReceiveMemoryWarning(Application&) {}
    virtual void willTerminate(Application&) {}
    // An incoming URL; the source application and annotation may be empty.
    virtual bool openURL(Application&, const std::string& /*url*/, const std::string& /*sourceApplication*/, const Value& /*annotation*/)
    {
        return false;
    }
    virtual void didReceiveLocalNotification(Application&, const Value&) {}
    virtual void didReceiveRemoteNotification(Application&, const Value&) {}
    virtual void didRegisterForRemoteNotifications(Application&, const std::vector<uint8_t>& /*deviceToken*/) {}
    virtual void didFailToRegisterForRemoteNotifications(Application&, const std::string& /*error*/) {}
    virtual unsigned supportedInterfaceOrientationsForWindow(Application&, Window*) { return 2 | 4 | 8 | 16; }
};

// Keyboard input for whoever has the keyboard (the shell's text field).
struct KeyboardHandler
{
    std::function<void(int keyCode, bool down)> key;
    std::function<void(const std::string& utf8)> text;
};

// One change of the pointing device: the pointer moved, a button (0 left,
// 1 right, 2 middle) went down or up, or the wheel turned. Locations are
// window points, the wheel in lines.
struct MouseInput
{
    enum class Phase
    {
        Move,
        Down,
        Up,
        Scroll
    };
    Phase phase = Phase::Move;
    int button = 0;
    Point location;
    double scrollX = 0;
    double scrollY = 0;
};

using MouseHandler = std::function<void(const MouseInput&)>;

// Posted on the default centre with the application as sender.
inline constexpr const char* kDeviceOrientationDidChangeNotification = "DeviceOrientationDidChangeNotification";
// Posted on the default centre after the interface turned with the device.
inline constexpr const char* kStatusBarOrientationDidChangeNotification = "UIApplicationDidChangeStatusBarOrientationNotification";
// Posted on the default centre with the application as sender, after the
// delegate's call of the same name.
inline constexpr const char* kApplicationDidReceiveMemoryWarningNotification = "UIApplicationDidReceiveMemoryWarningNotification";
inline constexpr const char* kApplicationDidFinishLaunchingNotification = "ApplicationDidFinishLaunchingNotification";
inline constexpr const char* kApplicationDidBecomeActiveNotification = "ApplicationDidBecomeActiveNotification";
inline constexpr const char* kApplicationWillResignActiveNotification = "ApplicationWillResignActiveNotification";
inline constexpr const char* kApplicationDidEnterBackgroundNotification = "ApplicationDidEnterBackgroundNotification";
inline constexpr const char* kApplicationWillEnterForegroundNotification = "ApplicationWillEnterForegroundNotification";
inline constexpr const char* kApplicationWillTerminateNotification = "ApplicationWillTerminateNotification";
// The answer to every remote-notification registration.
inline constexpr const char* kNoPushServiceError = "remote notifications are not supported on this system";

class Application
{
public:
    // Becomes the shared application until destroyed. The loop must outlive
    // the application.
    Application(RunLoop& loop, std::unique_ptr<ApplicationDelegate> delegate);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application* shared();

    ApplicationDelegate* delegate() const { return m_Delegate.get(); }
    RunLoop& runLoop() { return m_Loop; }
    ApplicationState state() const { return m_State; }
    bool launched() const { return m_Launched; }
    bool terminated() const { return m_Terminated; }

    // Windows: the key window receives touches.
    Window* keyWindow() const { return m_KeyWindow; }
    // A new key window is announced ("UIWindowDidBecomeKeyNotification",
    // object: the window).
    void setKeyWindow(Window* window);
    void windowWillClose(Window* window);

    bool statusBarHidden() const { return m_StatusBarHidden; }
    void setStatusBarHidden(bool hidden) { m_StatusBarHidden = hidden; }
    int statusBarOrientation() const { return m_StatusBarOrientation; }
    void setStatusBarOrientation(int orientation) { m_StatusBarOrientation = orientation; }
    bool idleTimerDisabled() const { return m_IdleTimerDisabled; }
    void setIdleTimerDisabled(bool disabled) { m_IdleTimerDisabled = disabled; }
    int applicationIconBadgeNumber() const { return m_Badge; }
    void setApplicationIconBadgeNumber(int n) { m_Badge = n; }

    // Opening an outside URL: handed to the desktop's opener (UrlOpener.h).
    // Answers whether the opener was started.
    bool openURL(const std::string& url);

    // Life-cycle events, each one delegate call, with the state change.
    // launch answers the delegate's result; it runs once.
    bool launch(const Value& launchOptions = Value());
    void activate();
    void resign();
    void enterBackground();
    void enterForeground();
    void memoryWarning();
    void receiveURL(const std::string& url, const std::string& sourceApplication = "", const Value& annotation = Value());
    // A local notification that fired, a remote one that arrived (its
    // payload dictionary): one delegate call each.
    void receiveLocalNotification(const Value& notification);
    void receiveRemoteNotification(const Value& payload);
    // There is no push service on this system: registration answers with
    // didFailToRegisterForRemoteNotifications on the run loop's next pass.
    void registerForRemoteNotifications();
    void unregisterForRemoteNotifications() {}
    bool isRegisteredForRemoteNotifications() const { return false; }
    // willTerminate, then the run loop is stopped. Runs once.
    void terminate();

    // Input: touches go to the key window (ignored without one), keys and
    // text to the keyboard handler.
    void sendTouches(const std::vector<TouchInput>& changes);
    // The timestamp for input events: the run loop's clock.
    double inputTimestamp() const;
    void setKeyboardHandler(KeyboardHandler handler) { m_Keyboard = std::move(handler); }
    const KeyboardHandler& keyboardHandler() const { return m_Keyboard; }
    void sendKey(int keyCode, bool down);
    void sendText(const std::string& utf8);
    // The pointing device: to the mouse handler (ignored without one).
    void setMouseHandler(MouseHandler handler) { m_Mouse = std::move(handler); }
    void sendMouse(const MouseInput& input);

    // Device orientation (1-4): notifies, then offers the rotation to the key
    // window's root controller within the delegate's supported mask.
    int deviceOrientation() const { return m_DeviceOrientation; }
    void setDeviceOrientation(int orientation);
    // Offers the current device orientation again.
    void attemptRotationToDeviceOrientation();

private:
    RunLoop& m_Loop;
    std::unique_ptr<ApplicationDelegate> m_Delegate;
    ApplicationState m_State = ApplicationState::Inactive;
    Window* m_KeyWindow = nullptr;
    KeyboardHandler m_Keyboard;
    MouseHandler m_Mouse;
    bool m_Launched = false;
    bool m_Terminated = false;
    bool m_StatusBarHidden = false;
    bool m_IdleTimerDisabled = false;
    int m_StatusBarOrientation = 1;
    int m_DeviceOrientation = 1;
    int m_Badge = 0;
};
} // namespace plat
