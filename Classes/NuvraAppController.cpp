// The application delegate: see NuvraAppController.h.
#include "Classes/NuvraAppController.h"

#include "Classes/Managed/ManagedRegistration.h"

#include "Classes/Nuvra/DisplayManager.h"
#include "Classes/PluginBase/RenderPluginDelegate.h"
#include "Classes/ShellState.h"
#include "Classes/UI/Keyboard.h"
#include "Classes/UI/SplashScreen.h"
#include "Classes/Video/FullScreenMovie.h"
#include "Platform/iOS/DeviceIdentification.h"
#include "Platform/iOS/MotionSensors.h"
#include "Platform/iOS/NotificationServices.h"
#include "Platform/iOS/ScreenManagerIPhone.h"
#include "Platform/iOS/TouchInput.h"
#include "Platform/iOS/PlayerEngine.h"
#include "PlatformKit/App/Application.h"
#include "PlatformKit/App/Device.h"
#include "PlatformKit/Bundle/Bundle.h"
#include "PlatformKit/Input/TextInput.h"
#include "PlatformKit/Notifications/NotificationCenter.h"
#include "PlatformKit/RunLoop/RunLoop.h"
#include "PlatformKit/Views/ActivityIndicatorView.h"
#include "PlatformKit/Views/Screen.h"
#include "PlatformKit/Views/Window.h"
#include "Runtime/Core/Utility/LogAssert.h"

#include <GLES3/gl3.h>

#include <cmath>
#include <cstdio>

namespace NuvraAppControllerDetail
{
std::shared_ptr<plat::ActivityIndicatorView> g_Indicator;
}

// ---- controllers and helpers ----

NuvraViewController::NuvraViewController(int fixedOrientation)
    : m_Fixed(fixedOrientation)
{
    if (fixedOrientation >= 1 && fixedOrientation <= 4)
        setInterfaceOrientation(fixedOrientation);
}

unsigned NuvraViewController::supportedInterfaceOrientations() const
{
    return m_Fixed >= 1 && m_Fixed <= 4 ? plat::OrientationMaskBit(m_Fixed) : DefaultSupportedInterfaceOrientations();
}

namespace NuvraAppControllerDetail
{
void PostMainViewNotification(const char* name)
{
    NuvraAppController* controller = GetAppController();
    plat::NotificationCenter::defaultCenter().post(name, controller ? controller->rootViewController() : nullptr);
}

NuvraView* GameView()
{
    NuvraAppController* controller = GetAppController();
    return controller ? controller->nuvraView() : nullptr;
}
} // namespace NuvraAppControllerDetail

void NuvraViewController::willRotateToInterfaceOrientation(int orientation, double)
{
    plat::View::setAnimationsEnabled(GetUseOSAutorotation());
    if (NuvraView* view = NuvraAppControllerDetail::GameView())
        view->willRotateTo(EngineOrientationFromInterface(orientation));
    KeyboardDelegate::StartReorientation();
}

void NuvraViewController::didRotateFromInterfaceOrientation(int)
{
    if (const auto& own = view())
        own->layoutSubviews();
    if (NuvraView* view = NuvraAppControllerDetail::GameView())
        view->didRotate();
    plat::View::setAnimationsEnabled(true);
    KeyboardDelegate::FinishReorientation();
}

void NuvraViewController::viewWillAppear(bool) { NuvraAppControllerDetail::PostMainViewNotification("kNuvraMainViewWillAppear"); }
void NuvraViewController::viewDidAppear(bool) { NuvraAppControllerDetail::PostMainViewNotification("kNuvraMainViewDidAppear"); }
void NuvraViewController::viewWillDisappear(bool) { NuvraAppControllerDetail::PostMainViewNotification("kNuvraMainViewWillDisappear"); }
void NuvraViewController::viewDidDisappear(bool) { NuvraAppControllerDetail::PostMainViewNotification("kNuvraMainViewDidDisappear"); }

int InterfaceOrientationFromEngine(int orientation)
{
    return orientation >= 1 && orientation <= 4 ? orientation : 1;
}

int EngineOrientationFromInterface(int orientation, int* maskBit)
{
    if (orientation < 1 || orientation > 4)
        orientation = 1;
    if (maskBit)
        *maskBit = 1 << (orientation - 1);
    return orientation;
}

plat::AffineTransform TransformForOrientation(int orientation)
{
    switch (orientation)
    {
    case 2: return plat::AffineTransform::rotation(3.1415927);
    case 3: return plat::AffineTransform::rotation(1.5707964);
    case 4: return plat::AffineTransform::rotation(-1.5707964);
    default: return plat::AffineTransform::identity();
    }
}

plat::AffineTransform TransformBetweenOrientations(int from, int to)
{
    return TransformForOrientation(from).inverted().concat(TransformForOrientation(to));
}

void OrientView(plat::ViewController& controller, plat::View& view, int orientation)
{
    const int current = EngineOrientationFromInterface(controller.interfaceOrientation());
    const plat::AffineTransform t = IsOSVersionAtLeast(kOS_8_0) ? TransformBetweenOrientations(current, orientation)
                                                                : TransformForOrientation(orientation);
    const plat::Size size = view.bounds().size;
    const plat::AffineTransform m = view.transform().inverted().concat(t);
    view.setTransform(t);
    view.setBounds(plat::Rect(0, 0, std::fabs(size.width * m.a + size.height * m.c),
                              std::fabs(size.width * m.b + size.height * m.d)));
}

NuvraAppController* GetAppController()
{
    plat::Application* app = plat::Application::shared();
    return app ? dynamic_cast<NuvraAppController*>(app->delegate()) : nullptr;
}

void ShowActivityIndicator(plat::View* view, int style)
{
    if (NuvraAppControllerDetail::g_Indicator || style < 0 || view == nullptr)
        return;
    auto indicator = std::make_shared<plat::ActivityIndicatorView>(style);
    indicator->setContentScaleFactor(plat::Screen::mainScreen().scale());
    plat::Rect parent = view->bounds();
    indicator->setCenter({parent.size.width * 0.5, parent.size.height * 0.5});
    view->addSubview(indicator);
    indicator->startAnimating();
    NuvraAppControllerDetail::g_Indicator = indicator;
}

void HideActivityIndicator()
{
    auto& indicator = NuvraAppControllerDetail::g_Indicator;
    if (!indicator)
        return;
    indicator->stopAnimating();
    indicator->removeFromSuperview();
    indicator.reset();
}

void StartActivityIndicator()
{
    NuvraAppController* controller = GetAppController();
    ShowActivityIndicator(controller ? controller->nuvraView() : nullptr, GetActivityIndicatorStyle());
}

void StopActivityIndicator() { HideActivityIndicator(); }

plat::ActivityIndicatorView* GetActivityIndicator() { return NuvraAppControllerDetail::g_Indicator.get(); }

// ---- life cycle ----

NuvraAppController::NuvraAppController(std::string bundlePath)
    : m_BundlePath(std::move(bundlePath))
{
    GetShellState() = ShellState();
    ComputeOSVersionFlags();
    SetPlayerShellDelegate(this);
}

NuvraAppController::~NuvraAppController()
{
    // A run that ends without termination (a frame limit) still takes the
    // engine down before the views and contexts go; a movie still playing
    // goes first, since its frames live in the engine's graphics device.
    StopCurrentMovie();
    if (GetShellState().started)
        PlayerCleanupIOS();
    ReleaseMotionSensors();
    m_DisplayLink.reset();
    HideActivityIndicator();
    HideSplashScreen();
    if (GetPlayerShellDelegate() == this)
        SetPlayerShellDelegate(nullptr);
    m_RootController.reset();
    m_RootView.reset();
    m_NuvraView.reset();
    DisplayManager::Shutdown();
    SetTouchReferenceView(nullptr);
}

bool NuvraAppController::didFinishLaunching(plat::Application& app, const plat::Value&)
{
    std::puts("-> applicationDidFinishLaunching()");
    // Keys and text (SDL in a window, the timeline headless) go to the
    // on-screen keyboard's input.
    app.setKeyboardHandler(plat::SystemKeyboard::shared().handler());
    plat::Device& device = plat::Device::current();
    if (!device.generatesDeviceOrientationNotifications())
        device.beginGeneratingDeviceOrientationNotifications();

    const std::string bundle = m_BundlePath.empty() ? plat::Bundle::mainBundle().bundlePath() : m_BundlePath;
    if (!PlayerInitIOSNoGraphics(bundle))
    {
        ShellExit(1);
        return false;
    }

    DisplayManager::Initialize();
    m_MainDisplay = DisplayManager::Instance().mainDisplay()->createView(true, false);
    m_Window = m_MainDisplay->window.get();
    if (KeyboardDelegate::Existing() == nullptr)
        KeyboardDelegate::Initialize();
    createViewHierarchy();
    // The maker's SDK starts once the application has launched.
    NotifySdkBridgeLaunched();
    return true;
}

void NuvraAppController::didBecomeActive(plat::Application& app)
{
    std::puts("-> applicationDidBecomeActive()");
    ShellState& shell = GetShellState();
    if (!shell.started)
    {
        // The start runs on a later pass, after the activation has returned;
        // it is scheduled once however often the application activates.
        if (!m_StartScheduled)
        {
            m_StartScheduled = true;
            app.runLoop().post([this] { startNuvra(); });
        }
    }
    else
    {
        if (shell.inactive)
            PlayerSetPausedIOS(0);
        PlayerSetFocusIOS(1);
    }
    shell.inactive = false;
}

void NuvraAppController::willResignActive(plat::Application&)
{
    std::puts("-> applicationWillResignActive()");
    ShellState& shell = GetShellState();
    if (shell.started)
    {
        // First, so that the movie's going (which resumes the engine) comes
        // before the pause.
        StopCurrentMovie();
        PlayerSetFocusIOS(0);
        PlayerSetPausedIOS(1);
        PlayerLoopOnceIOS();
        repaintDisplayLink();
    }
    shell.inactive = true;
}

void NuvraAppController::didEnterBackground(plat::Application&) { std::puts("-> applicationDidEnterBackground()"); }

void NuvraAppController::willEnterForeground(plat::Application&)
{
    std::puts("-> applicationWillEnterForeground()");
    if (m_NuvraView)
        m_NuvraView->recreateGLESSurfaceIfNeeded();
}

void NuvraAppController::didReceiveMemoryWarning(plat::Application&)
{
    std::puts("WARNING -> applicationDidReceiveMemoryWarning()");
}

void NuvraAppController::willTerminate(plat::Application&)
{
    std::puts("-> applicationWillTerminate()");
    StopCurrentMovie();
    PlayerCleanupIOS();
}

bool NuvraAppController::openURL(plat::Application&, const std::string& url, const std::string& sourceApplication,
                                 const plat::Value& annotation)
{
    plat::Value info;
    info.set("url", url);
    if (!sourceApplication.empty())
        info.set("sourceApplication", sourceApplication);
    if (!annotation.isNull())
        info.set("annotation", annotation);
    plat::NotificationCenter::defaultCenter().post("kNuvraOnOpenURL", this, info);
    return true;
}

void NuvraAppController::didReceiveLocalNotification(plat::Application&, const plat::Value& notification)
{
    AddLocalNotification(notification);
    plat::NotificationCenter::defaultCenter().post("kNuvraDidReceiveLocalNotification", this, notification);
}

void NuvraAppController::didReceiveRemoteNotification(plat::Application&, const plat::Value& notification)
{
    AddRemoteNotification(notification);
    plat::NotificationCenter::defaultCenter().post("kNuvraDidReceiveRemoteNotification", this, notification);
}

// The token is kept for the scripts and never logged.
void NuvraAppController::didRegisterForRemoteNotifications(plat::Application&, const std::vector<uint8_t>& deviceToken)
{
    StoreDeviceToken(deviceToken);
}

void NuvraAppController::didFailToRegisterForRemoteNotifications(plat::Application&, const std::string& error)
{
    StoreRegistrationError(error);
}

// ---- start-up ----

bool NuvraAppController::CreateGfxDeviceIOS()
{
    int width = 0, height = 0;
    GetSystemSurfaceSize(width, height);
    QueryTargetResolution(width, height, width, height);
    RequestResolutionIOS(static_cast<unsigned>(width), static_cast<unsigned>(height));
    m_MainDisplay->createContext(nullptr);
    plat::GLContext* context = m_MainDisplay->surface.context.get();
    if (context == nullptr || !plat::GLContext::setCurrent(context))
        return false;
    return GetPlayerEngine().CreateGfxDevice(context->api());
}

bool NuvraAppController::PlayerInitIOSGraphics()
{
    if (!CreateGfxDeviceIOS())
    {
        ConsolePrintf("   %s\n", "gfx device intialization failed");
        ShellExit(1);
        return false;
    }
    NotifyGfxInited();
    if (!GetPlayerEngine().InitEngineGraphics())
    {
        ConsolePrintf("   %s\n", "gfx intialization failed");
        ShellExit(1);
        return false;
    }
    InitTouches();
    StartMotionSensors();
    // Keys from the window and the scripted timeline drive the engine's input
    // as well as the on-screen keyboard's field; text goes to the field.
    if (plat::Application* app = plat::Application::shared())
    {
        plat::KeyboardHandler keyboard = plat::SystemKeyboard::shared().handler();
        app->setKeyboardHandler(plat::KeyboardHandler {
            [key = keyboard.key](int keyCode, bool down) {
                key(keyCode, down);
                GetPlayerEngine().SetKeyState(keyCode, down);
                GetPlayerEngine().QueueGUIKey(keyCode, down);
            },
            [text = keyboard.text](const std::string& utf8) {
                text(utf8);
                GetPlayerEngine().QueueGUIText(utf8);
            } });
        // The pointing device (the timeline's mouse lines) drives the
        // engine's mouse and the GUI's mouse events.
        app->setMouseHandler([](const plat::MouseInput& input) { ProcessMouseInput(input); });
    }
    return true;
}

void NuvraAppController::startNuvra()
{
    if (GetShellState().started)
        return;
    if (!PlayerInitIOSGraphics())
        return;
    DisplayManager::Instance().updateDisplayListInNuvra();
    PlayerLoadMainDataIOS();
    showGameUI();
    if (IsPlayerShutDown())
        return; // the scripts quit during the first frames
    createDisplayLink();
    PlayerSetFocusIOS(1);
}

void NuvraAppController::callbackGfxInited()
{
    NuvraRenderingSurface& surface = m_MainDisplay->surface;
    InitGLESExtensionFlags(surface.context ? surface.context->api() : 2);
    GetShellState().gfxInited = true;
    if (m_RenderDelegate)
        m_RenderDelegate->mainDisplayInited(&surface);
    m_NuvraView->recreateGLESSurface();
    surface.allowScreenshot = true;
    ActivateEngineRenderBuffers(surface);
    glViewport(0, 0, static_cast<GLsizei>(surface.targetW), static_cast<GLsizei>(surface.targetH));
}

void NuvraAppController::showGameUI()
{
    HideActivityIndicator();
    HideSplashScreen();
    updateOrientationFromController(*m_RootController);
    m_NuvraView->recreateGLESSurface();
    if (m_Window->rootViewController() != m_RootController.get())
        m_Window->setRootViewController(m_RootController);
    m_Window->bringSubviewToFront(m_RootView.get());

    ShellState& shell = GetShellState();
    shell.started = true;
    shell.presentSuppressed = true;
    ActivateEngineRenderBuffers(m_MainDisplay->surface);
    PlayerRunFrameIOS();
    shell.presentSuppressed = false;
    repaint();
    plat::View::setAnimationsEnabled(true);
}

std::shared_ptr<NuvraView> NuvraAppController::initNuvraView()
{
    m_NuvraView = NuvraView::initFromMainScreen();
    m_NuvraView->setAutoresizingMask(18);
    SetTouchReferenceView(m_NuvraView.get());
    return m_NuvraView;
}

// ---- frame clock ----

void NuvraAppController::createDisplayLink()
{
    if (m_DisplayLink)
        return;
    m_DisplayLink = std::make_unique<plat::DisplayLink>([this](plat::DisplayLink&) { repaintDisplayLink(); });
    m_DisplayLink->setFrameInterval(FrameIntervalForStart(GetPlayerEngine().GetTargetFrameRate()));
    if (plat::RunLoop* loop = plat::RunLoop::main())
        m_DisplayLink->addToRunLoop(*loop);
}

void NuvraAppController::repaintDisplayLink()
{
    if (GetShellState().inactive)
        return;
    repaint();
    // A full-screen movie is drawn over the paused game.
    if (m_MainDisplay)
        DrawFullScreenMovieFrame(m_MainDisplay->surface);
    DisplayManager::Instance().presentAllButMain();
    if (m_MainDisplay)
        ActivateEngineRenderBuffers(m_MainDisplay->surface);
}

void NuvraAppController::repaint()
{
    ContextCurrentScope scope(m_MainDisplay ? m_MainDisplay->surface.context.get() : nullptr);
    if (m_MainDisplay)
        ActivateEngineRenderBuffers(m_MainDisplay->surface);
    checkOrientationRequest();
    if (m_NuvraView)
        m_NuvraView->recreateGLESSurfaceIfNeeded();
    PlayerUpdateInputIOS();
    PlayerRunFrameIOS();
}

void NuvraAppController::callbackPresent(const NuvraFrameStats&)
{
    const ShellState& shell = GetShellState();
    if (shell.presentSuppressed || shell.inactive || m_MainDisplay == nullptr)
        return;
    m_MainDisplay->present();
}

void NuvraAppController::callbackFramerateChange(int rate)
{
    if (m_DisplayLink)
        m_DisplayLink->setFrameInterval(FrameIntervalForChange(rate));
}

// ---- view hierarchy and orientation ----

void NuvraAppController::createViewHierarchy()
{
    AssertMsg(m_NuvraView != nullptr, "_nuvraView should be inited at this point");
    AssertMsg(m_Window != nullptr, "_window should be inited at this point");
    if (!m_NuvraView || !m_Window)
        return;
    m_RootView = m_NuvraView;
    m_RootController = createRootViewController();
    m_RootView->setContentScaleFactor(plat::Screen::mainScreen().nativeScale());
    m_RootView->setAutoresizingMask(18);
    m_RootController->setWantsFullScreenLayout(true);
    m_RootController->setView(m_RootView);
    m_Window->makeKeyAndVisible();
    plat::View::setAnimationsEnabled(false);

    // The splash covers the window until the game view is first shown; the
    // loading indicator turns over it.
    ShowSplashScreen(*m_Window);
    const plat::Value& style = plat::Bundle::mainBundle().objectForInfoDictionaryKey("Nuvra_LoadingActivityIndicatorStyle");
    plat::View* indicatorParent = SplashScreen::Instance() ? static_cast<plat::View*>(SplashScreen::Instance()) : m_Window;
    ShowActivityIndicator(indicatorParent, style.isNull() ? -1 : static_cast<int>(style.asInteger(-1)));
}

std::shared_ptr<plat::ViewController> NuvraAppController::createRootViewController()
{
    int requested = GetRequestedOrientation();
    if (!IsOSVersionAtLeast(kOS_8_0) || requested == 5)
        return std::make_shared<NuvraViewController>(0);
    // A request outside 1-5 is taken as portrait rather than refused.
    if (requested < 1 || requested > 4)
        requested = 1;
    return std::make_shared<NuvraViewController>(requested);
}

void NuvraAppController::transitionToViewController(std::shared_ptr<plat::ViewController> controller)
{
    if (m_RootController)
        m_RootController->setView(nullptr);
    controller->setView(m_RootView);
    m_RootController = std::move(controller);
    if (m_Window && GetShellState().started)
        m_Window->setRootViewController(m_RootController);
    if (m_RootView)
        m_RootView->layoutSubviews();
}

void NuvraAppController::checkOrientationRequest()
{
    ShellState& shell = GetShellState();
    const int requested = GetRequestedOrientation();
    if (requested < 1 || requested > 5)
        return; // not an orientation: nothing to apply
    if (requested != 5)
    {
        if (m_NuvraView && requested != m_NuvraView->contentOrientation())
            orientNuvra(requested);
        shell.autorotationApplied = false;
        return;
    }
    if (!shell.autorotationApplied)
    {
        transitionToViewController(createRootViewController());
        if (plat::Application* app = plat::Application::shared())
            app->attemptRotationToDeviceOrientation();
        shell.autorotationApplied = true;
    }
}

void NuvraAppController::orientNuvra(int orientation)
{
    if (GetShellState().started)
        FinishRenderingIOS();
    onForcedOrientation(orientation);
    if (plat::Application* app = plat::Application::shared())
        app->setStatusBarOrientation(InterfaceOrientationFromEngine(orientation));
}

void NuvraAppController::onForcedOrientation(int orientation)
{
    if (!m_NuvraView)
        return;
    m_NuvraView->willRotateTo(orientation);
    KeyboardDelegate::StartReorientation();
    transitionToViewController(createRootViewController());
    m_NuvraView->didRotate();
    KeyboardDelegate::FinishReorientation();
}

void NuvraAppController::updateOrientationFromController(plat::ViewController& controller)
{
    const int orientation = EngineOrientationFromInterface(controller.interfaceOrientation());
    if (RenderPluginDelegate* d = RenderDelegateFor(RenderPluginDelegate::kOrientationChange))
        d->onOrientationChange(orientation);
    orientNuvra(orientation);
}
