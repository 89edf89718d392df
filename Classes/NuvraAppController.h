// The application delegate: the road from launch to the first frame (engine
// start without graphics at launch, graphics, main data, game view and the
// display link at the first activation), the life cycle (pause on resign,
// resume on activation, clean-up at termination), the view hierarchy and
// orientation requests, and the frame clock (one engine frame per display-
// link tick). Main thread only.
#pragma once

#include "Classes/PlayerShell.h"
#include "Platform/iOS/PlayerInterface.h"
#include "PlatformKit/App/Application.h"
#include "PlatformKit/DisplayLink/DisplayLink.h"
#include "PlatformKit/Views/ViewController.h"

#include <memory>
#include <string>

class DisplayConnection;
class NuvraView;
class RenderPluginDelegate;

namespace plat
{
class ActivityIndicatorView;
class Window;
}

// A root controller that keeps the content in one orientation (1-4), or
// follows the device (0).
class NuvraViewController : public plat::ViewController
{
public:
    explicit NuvraViewController(int fixedOrientation);
    unsigned supportedInterfaceOrientations() const override;
    bool shouldAutorotate() const override { return m_Fixed == 0; }
    int fixedOrientation() const { return m_Fixed; }

    // A platform rotation turns the game view and the keyboard with it; the
    // appearance calls are posted as "kNuvraMainView..." notifications with
    // the delegate's root controller as sender.
    void willRotateToInterfaceOrientation(int orientation, double duration) override;
    void didRotateFromInterfaceOrientation(int from) override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidDisappear(bool animated) override;

private:
    int m_Fixed;
};

class NuvraAppController : public plat::ApplicationDelegate, public ShellPlayerDelegate
{
public:
    // bundlePath: the application bundle folder (empty: the main bundle's).
    explicit NuvraAppController(std::string bundlePath = std::string());
    ~NuvraAppController() override;

    // Life cycle.
    bool didFinishLaunching(plat::Application& app, const plat::Value& launchOptions) override;
    void didBecomeActive(plat::Application& app) override;
    void willResignActive(plat::Application& app) override;
    void didEnterBackground(plat::Application& app) override;
    void willEnterForeground(plat::Application& app) override;
    void didReceiveMemoryWarning(plat::Application& app) override;
    void willTerminate(plat::Application& app) override;
    bool openURL(plat::Application& app, const std::string& url, const std::string& sourceApplication,
                 const plat::Value& annotation) override;
    void didReceiveLocalNotification(plat::Application& app, const plat::Value& notification) override;
    void didReceiveRemoteNotification(plat::Application& app, const plat::Value& notification) override;
    void didRegisterForRemoteNotifications(plat::Application& app, const std::vector<uint8_t>& deviceToken) override;
    void didFailToRegisterForRemoteNotifications(plat::Application& app, const std::string& error) override;
    unsigned supportedInterfaceOrientationsForWindow(plat::Application&, plat::Window*) override { return 30; }

    // Start-up.
    void startNuvra();
    void showGameUI();
    std::shared_ptr<NuvraView> initNuvraView();

    // Frame clock.
    void createDisplayLink();
    void repaintDisplayLink();
    void repaint();
    void callbackPresent(const NuvraFrameStats& stats) override;
    void callbackFramerateChange(int rate) override;
    void callbackGfxInited() override;

    // View hierarchy and orientation.
    void createViewHierarchy();
    std::shared_ptr<plat::ViewController> createRootViewController();
    void transitionToViewController(std::shared_ptr<plat::ViewController> controller);
    void checkOrientationRequest();
    void orientNuvra(int orientation);
    void onForcedOrientation(int orientation);
    void updateOrientationFromController(plat::ViewController& controller);

    plat::DisplayLink* displayLink() const { return m_DisplayLink.get(); }
    DisplayConnection* mainDisplay() const { return m_MainDisplay; }
    NuvraView* nuvraView() const { return m_NuvraView.get(); }
    plat::View* rootView() const { return m_RootView.get(); }
    plat::ViewController* rootViewController() const { return m_RootController.get(); }
    plat::Window* window() const { return m_Window; }

    // The render plug-ins' delegate (none by default): set it before
    // graphics start to hear the main display's events.
    RenderPluginDelegate* renderDelegate() const { return m_RenderDelegate.get(); }
    void setRenderDelegate(std::shared_ptr<RenderPluginDelegate> d) { m_RenderDelegate = std::move(d); }

private:
    bool PlayerInitIOSGraphics();
    bool CreateGfxDeviceIOS();

    std::string m_BundlePath;
    std::unique_ptr<plat::DisplayLink> m_DisplayLink;
    DisplayConnection* m_MainDisplay = nullptr;
    plat::Window* m_Window = nullptr;
    std::shared_ptr<NuvraView> m_NuvraView;
    std::shared_ptr<plat::View> m_RootView;
    std::shared_ptr<plat::ViewController> m_RootController;
    bool m_StartScheduled = false;
    std::shared_ptr<RenderPluginDelegate> m_RenderDelegate;
};

// The delegate of the shared application when it is the shell's, else null.
NuvraAppController* GetAppController();

// Orientation helpers.
int InterfaceOrientationFromEngine(int orientation);
int EngineOrientationFromInterface(int orientation, int* maskBit = nullptr);
plat::AffineTransform TransformForOrientation(int orientation);
// The inverse of from's transform, then to's.
plat::AffineTransform TransformBetweenOrientations(int from, int to);
// Turns a view to an engine orientation relative to the controller, keeping
// its size carried through the rotation.
void OrientView(plat::ViewController& controller, plat::View& view, int orientation);

// The loading indicator: at most one, shown over a view.
void ShowActivityIndicator(plat::View* view, int style);
void HideActivityIndicator();
void StartActivityIndicator();
void StopActivityIndicator();
plat::ActivityIndicatorView* GetActivityIndicator();
