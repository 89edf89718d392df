// The application object's life cycle and input routing.
#include "PlatformKit/App/Application.h"

#include "PlatformKit/App/UrlOpener.h"

#include "PlatformKit/Foundation/Log.h"
#include "PlatformKit/Notifications/NotificationCenter.h"
#include "PlatformKit/RunLoop/RunLoop.h"
#include "PlatformKit/Views/ViewController.h"
#include "PlatformKit/Views/Window.h"

namespace plat
{
namespace ApplicationDetail
{
// Holds the process-wide application pointer and turns life-cycle events into a delegate call
// followed by a notification. After terminate sets m_Terminated, later life-cycle events and
// touch, key, text and mouse input are dropped, though launch has its own run-once flag instead.
// Input goes to the key window or to the installed handlers. Device rotation passes through the
// delegate's mask and the root controller before the status bar orientation is settled.
Application*& Shared()
{
    static Application* app = nullptr;
    return app;
}
} // namespace ApplicationDetail

// A null delegate is replaced by a plain ApplicationDelegate with its default answers, so the
// methods below call m_Delegate without checking it.
Application::Application(RunLoop& loop, std::unique_ptr<ApplicationDelegate> delegate)
    : m_Loop(loop), m_Delegate(delegate ? std::move(delegate) : std::make_unique<ApplicationDelegate>())
{
    ApplicationDetail::Shared() = this;
}

Application::~Application()
{
    // If another application was constructed meanwhile, the pointer is already that one's and must
    // stay.
    if (ApplicationDetail::Shared() == this)
        ApplicationDetail::Shared() = nullptr;
}

Application* Application::shared()
{
    return ApplicationDetail::Shared();
}

void Application::setKeyWindow(Window* window)
{
    if (m_KeyWindow == window)
        return;
    // Stored before the post, so observers that ask for the key window get the new one. Clearing
    // it with null posts nothing.
    m_KeyWindow = window;
    if (window != nullptr)
        NotificationCenter::defaultCenter().post("UIWindowDidBecomeKeyNotification", window);
}

void Application::windowWillClose(Window* window)
{
    // The window isn't owned, so the pointer has to be dropped before the window goes away;
    // closing another window changes nothing.
    if (m_KeyWindow == window)
        m_KeyWindow = nullptr;
}

bool Application::openURL(const std::string& url) { return OpenURLWithSystem(url); }

bool Application::launch(const Value& launchOptions)
{
    if (m_Launched)
        return true;
    // Set before the delegate runs, so a nested launch returns at once. Repeated calls answer true
    // even when the first answered false.
    m_Launched = true;
    // Null options become an empty dictionary, so the delegate can rely on the type. The
    // notification follows even if the delegate answers false.
    const bool launched = m_Delegate->didFinishLaunching(*this, launchOptions.isNull() ? Value(Value::Dictionary{}) : launchOptions);
    NotificationCenter::defaultCenter().post(kApplicationDidFinishLaunchingNotification, this);
    return launched;
}

void Application::activate()
{
    if (m_Terminated)
        return;
    // The new state is set first, so the delegate and observers already read Active; resign does
    // the reverse and they still read Active there.
    m_State = ApplicationState::Active;
    m_Delegate->didBecomeActive(*this);
    NotificationCenter::defaultCenter().post(kApplicationDidBecomeActiveNotification, this);
}

void Application::resign()
{
    if (m_Terminated)
        return;
    // Touches do not survive losing the focus.
    if (m_KeyWindow)
        m_KeyWindow->cancelAllTouches(inputTimestamp());
    m_Delegate->willResignActive(*this);
    NotificationCenter::defaultCenter().post(kApplicationWillResignActiveNotification, this);
    m_State = ApplicationState::Inactive;
}

void Application::enterBackground()
{
    if (m_Terminated)
        return;
    m_State = ApplicationState::Background;
    m_Delegate->didEnterBackground(*this);
    NotificationCenter::defaultCenter().post(kApplicationDidEnterBackgroundNotification, this);
}

void Application::enterForeground()
{
    if (m_Terminated)
        return;
    m_Delegate->willEnterForeground(*this);
    NotificationCenter::defaultCenter().post(kApplicationWillEnterForegroundNotification, this);
    // Returning from the background ends in Inactive; activate must follow to reach Active. During
    // the callbacks the state is still the earlier one.
    m_State = ApplicationState::Inactive;
}

void Application::memoryWarning()
{
    if (m_Terminated)
        return;
    m_Delegate->didReceiveMemoryWarning(*this);
    NotificationCenter::defaultCenter().post(kApplicationDidReceiveMemoryWarningNotification, this);
}

void Application::receiveURL(const std::string& url, const std::string& sourceApplication, const Value& annotation)
{
    if (!m_Terminated)
        m_Delegate->openURL(*this, url, sourceApplication, annotation);
}

void Application::receiveLocalNotification(const Value& notification)
{
    if (!m_Terminated)
        m_Delegate->didReceiveLocalNotification(*this, notification);
}

void Application::receiveRemoteNotification(const Value& payload)
{
    if (!m_Terminated)
        m_Delegate->didReceiveRemoteNotification(*this, payload);
}

void Application::registerForRemoteNotifications()
{
    // Through shared(): the application may be gone when the loop runs.
    m_Loop.post([] {
        // Looked up when the block runs, so an application that replaced this one in the meantime
        // would get the answer.
        Application* app = shared();
        if (app != nullptr && !app->m_Terminated)
            app->m_Delegate->didFailToRegisterForRemoteNotifications(*app, kNoPushServiceError);
    });
}

void Application::terminate()
{
    if (m_Terminated)
        return;
    // Set before the delegate call, so a terminate called from willTerminate or an observer
    // returns at once, and the loop is stopped only after all of them have run.
    m_Terminated = true;
    m_Delegate->willTerminate(*this);
    NotificationCenter::defaultCenter().post(kApplicationWillTerminateNotification, this);
    m_Loop.stop();
}

double Application::inputTimestamp() const
{
    return m_Loop.now();
}

void Application::sendTouches(const std::vector<TouchInput>& changes)
{
    if (m_KeyWindow && !m_Terminated)
        m_KeyWindow->sendTouches(changes);
    else if (!m_Terminated)
        Log(LogLevel::Info, "%zu touch changes dropped: no key window", changes.size());
}

void Application::sendKey(int keyCode, bool down)
{
    // Either handler function may be unset, and calling an empty std::function throws.
    if (m_Keyboard.key && !m_Terminated)
        m_Keyboard.key(keyCode, down);
}

void Application::sendText(const std::string& utf8)
{
    if (m_Keyboard.text && !m_Terminated)
        m_Keyboard.text(utf8);
}

void Application::sendMouse(const MouseInput& input)
{
    if (m_Mouse && !m_Terminated)
        m_Mouse(input);
}

void Application::setDeviceOrientation(int orientation)
{
    // Repeating the current orientation does nothing, not even another rotation attempt;
    // attemptRotationToDeviceOrientation is the way to retry after a refusal.
    if (orientation < kOrientationPortrait || orientation > kOrientationLandscapeRight || orientation == m_DeviceOrientation)
        return;
    m_DeviceOrientation = orientation;
    // Observers run before the rotation is tried, so they see the new device orientation beside
    // the old status bar orientation.
    NotificationCenter::defaultCenter().post(kDeviceOrientationDidChangeNotification, this);
    attemptRotationToDeviceOrientation();
}

void Application::attemptRotationToDeviceOrientation()
{
    if (!m_KeyWindow || !m_KeyWindow->rootViewController())
        return;
    unsigned allowed = m_Delegate->supportedInterfaceOrientationsForWindow(*this, m_KeyWindow);
    if (!(allowed & OrientationMaskBit(m_DeviceOrientation)))
        return;
    // The status bar turns first, so that the rotation hooks read the new
    // orientation; a refused rotation leaves it as it was.
    const int previous = m_StatusBarOrientation;
    m_StatusBarOrientation = m_DeviceOrientation;
    // Turning from 1 to 3, rotateTo runs with the status bar already at 3; a refusal puts it back
    // to 1 and no status bar notification is posted.
    if (!m_KeyWindow->rootViewController()->rotateTo(m_DeviceOrientation))
    {
        m_StatusBarOrientation = previous;
        return;
    }
    NotificationCenter::defaultCenter().post(kStatusBarOrientationDidChangeNotification, this);
}
} // namespace plat
