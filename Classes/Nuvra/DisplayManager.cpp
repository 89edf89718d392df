// Displays, their connections and the game view: see DisplayManager.h.
#include "Classes/Nuvra/DisplayManager.h"

#include "Classes/NuvraAppController.h"
#include "Classes/PluginBase/RenderPluginDelegate.h"
#include "Classes/ShellState.h"
#include "Platform/iOS/DeferredScriptEvents.h"
#include "Platform/iOS/PlayerInterface.h"
#include "Platform/iOS/TouchInput.h"
#include "PlatformKit/Notifications/NotificationCenter.h"
#include "PlatformKit/Views/Screen.h"
#include "PlatformKit/Views/Window.h"
#include "Runtime/Core/Utility/LogAssert.h"

#include <GLES3/gl3.h>

#include <cmath>

namespace DisplayManagerDetail
{
// Ties each screen to a window, a view and a GL surface, and keeps the engine's picture of them
// current. The manager owns one DisplayConnection per screen; a connection gets its view first,
// then its context and buffers through recreateSurface, and present shows the result. NuvraView is
// the main display's view: it notes size changes during layout and has the main surface rebuilt.
// Other displays share the main context, so that one has to be created first and destroyed last.
std::unique_ptr<DisplayManager> g_Instance;

// Reads the wanted settings afresh at each call. Both the check in recreateGLESSurfaceIfNeeded and
// the rebuild in recreateGLESSurface use it, so they judge by the same values.
RenderingSurfaceParams MainSurfaceParams()
{
    RenderingSurfaceParams params;
    int w = 0, h = 0;
    GetRequestedRenderingSize(w, h);
    params.msaaSampleCount = GetAntiAliasingSamples(0);
    params.renderW = w;
    params.renderH = h;
    params.use32bitColor = GetUse32BitDisplayBuffer();
    params.use24bitDepth = GetUse24BitDepthBuffer();
    params.useCVTextureCache = false;
    return params;
}
} // namespace DisplayManagerDetail

// ---- NuvraView ----

NuvraView::NuvraView(plat::Rect frame, double scale)
    : plat::GLView(frame)
{
    setMultipleTouchEnabled(true);
    setExclusiveTouch(true);
    setContentScaleFactor(scale);
    // Has to follow setContentScaleFactor, because the pixel size is computed from that factor. It
    // also records the starting size, so a first layout with the same bounds does not ask for a
    // rebuild.
    onUpdateSurfaceSize(frame.size);
}

std::shared_ptr<NuvraView> NuvraView::initFromMainScreen()
{
    plat::Screen& screen = plat::Screen::mainScreen();
    return std::make_shared<NuvraView>(screen.bounds(), screen.nativeScale());
}

void NuvraView::onUpdateSurfaceSize(plat::Size size)
{
    m_SurfaceSize = size;
    const double scale = contentScaleFactor();
    // Turns points into pixels and rounds to the nearest: 414 points at a scale of 2.608 are
    // 1079.7, reported as 1080, where a plain cast would give 1079.
    UpdateSystemResolution(static_cast<int>(std::round(size.width * scale)), static_cast<int>(std::round(size.height * scale)),
                           contentOrientation());
}

void NuvraView::layoutSubviews()
{
    plat::Size size = bounds().size;
    // Compare before onUpdateSurfaceSize, which overwrites m_SurfaceSize; afterwards the change
    // could no longer be seen. Layout only sets the flag, and the rebuild waits for didRotate or
    // recreateGLESSurfaceIfNeeded.
    if (m_SurfaceSize.width != size.width || m_SurfaceSize.height != size.height)
        m_RecreateView = true;
    onUpdateSurfaceSize(size);
    plat::GLView::layoutSubviews();
}

void NuvraView::willRotateTo(int orientation)
{
    // The plugin is called while m_CurOrientation still holds the old value; observers of the
    // notification below already find the new one.
    if (RenderPluginDelegate* d = RenderDelegateFor(RenderPluginDelegate::kOrientationChange))
        d->onOrientationChange(orientation);
    m_CurOrientation = orientation;
    plat::NotificationCenter::defaultCenter().post("kNuvraViewWillRotate", this);
}

void NuvraView::didRotate()
{
    // A rotation that left the size unchanged needs neither a new surface nor an extra frame.
    // Observers are told last, when the rebuilt surface is in place.
    if (m_RecreateView)
    {
        recreateGLESSurface();
        PlayerRunFrameIOS();
    }
    plat::NotificationCenter::defaultCenter().post("kNuvraViewDidRotate", this);
}

void NuvraView::recreateGLESSurfaceIfNeeded()
{
    DisplayConnection* main = DisplayManager::Instance().mainDisplay();
    if (main == nullptr)
        return;
    RenderingSurfaceParams params = DisplayManagerDetail::MainSurfaceParams();
    int sw = 0, sh = 0;
    GetSystemSurfaceSize(sw, sh);
    const NuvraRenderingSurface& s = main->surface;
    // Without MSAA support recreateSurface stores 0 samples whatever was asked. Comparing a
    // request for 4 with that 0 would cause a rebuild at every check, so the count is ignored
    // then.
    const bool samplesSame = !GetGLESExtensionFlags().supportsMSAA || s.msaaSamples == params.msaaSampleCount;
    // Leaves only if formats, render size, system size and samples all match and no layout change
    // is pending; one difference is enough for a rebuild.
    if (s.use32bitColor == params.use32bitColor && s.use24bitDepth == params.use24bitDepth &&
        static_cast<int>(s.targetW) == params.renderW && static_cast<int>(s.targetH) == params.renderH &&
        static_cast<int>(s.systemW) == sw && static_cast<int>(s.systemH) == sh && samplesSame && !m_RecreateView)
        return;
    recreateGLESSurface();
}

void NuvraView::recreateGLESSurface()
{
    ShellState& shell = GetShellState();
    if (shell.gfxInited)
    {
        DisplayConnection* main = DisplayManager::Instance().mainDisplay();
        RenderingSurfaceParams params = DisplayManagerDetail::MainSurfaceParams();
        // The plugin gets a pointer to the parameters, so what it changes here goes into the
        // rebuild that follows.
        if (RenderPluginDelegate* d = RenderDelegateFor(RenderPluginDelegate::kBeforeMainDisplaySurfaceRecreate))
            d->onBeforeMainDisplaySurfaceRecreate(&params);
        main->recreateSurface(params);
        ActivateEngineRenderBuffers(main->surface);
        // Reports the size the surface really got. It can differ from the request, since a width
        // or height of 0 or less is replaced by the system size.
        SetCurrentResolution(static_cast<int>(main->surface.targetW), static_cast<int>(main->surface.targetH));
        if (RenderPluginDelegate* d = RenderDelegateFor(RenderPluginDelegate::kAfterMainDisplaySurfaceRecreate))
            d->onAfterMainDisplaySurfaceRecreate();
        if (shell.started)
        {
            // Fills the new buffers with a frame while the flag holds back presenting. The flag
            // must be cleared again after FinishRenderingIOS, or later frames would stay
            // suppressed too.
            shell.presentSuppressed = true;
            PlayerRunFrameIOS();
            FinishRenderingIOS();
            shell.presentSuppressed = false;
        }
    }
    // Cleared even if graphics is not initialized, so a size change noticed before that does not
    // force a rebuild later by itself.
    m_RecreateView = false;
}

void NuvraView::touchesBegan(const plat::TouchSet& touches, const plat::TouchEvent& event)
{
    // The changed touches go along with the full set of current ones. The four handlers forward
    // alike, without naming the phase.
    ProcessUITouches(touches, event.allTouches());
}
void NuvraView::touchesMoved(const plat::TouchSet& touches, const plat::TouchEvent& event)
{
    ProcessUITouches(touches, event.allTouches());
}
void NuvraView::touchesEnded(const plat::TouchSet& touches, const plat::TouchEvent& event)
{
    ProcessUITouches(touches, event.allTouches());
}
void NuvraView::touchesCancelled(const plat::TouchSet& touches, const plat::TouchEvent& event)
{
    ProcessUITouches(touches, event.allTouches());
}

// ---- DisplayConnection ----

DisplayConnection::DisplayConnection(plat::Screen* s)
    : screen(s)
{
    // A connection may have no screen; the methods below then use empty bounds and a scale of 1.0.
    if (screen)
    {
        screen->setOverscanCompensation(2);
        screenSize = screen->currentModeSize();
    }
}

DisplayConnection::~DisplayConnection()
{
    // The surface goes before the view, because surface.layer is a plain pointer to the layer
    // inside that view.
    if (surface.context)
        DestroyWholeRenderingSurface(surface);
    view.reset();
    window.reset();
}

// Builds window and view once; a later call returns at once and ignores its arguments. The main
// screen asks the app controller for its view, other screens get a plain GLView or, without
// rendering, a View.
DisplayConnection* DisplayConnection::createView(bool useForRendering, bool showRightAway)
{
    if (view)
        return this;
    const plat::Rect bounds = screen ? screen->bounds() : plat::Rect();
    window = std::make_shared<plat::Window>(bounds, screen);
    const bool isMain = screen == &plat::Screen::mainScreen();
    if (isMain)
    {
        NuvraAppController* controller = GetAppController();
        std::shared_ptr<NuvraView> gameView = controller ? controller->initNuvraView() : nullptr;
        if (!gameView)
            ErrorString("You MUST use NuvraView subclass as nuvra view");
        view = gameView;
    }
    // Also reached for the main screen if the controller gave no view, so view is set from here
    // on.
    if (!view)
    {
        if (useForRendering)
            view = std::make_shared<plat::GLView>(bounds);
        else
            view = std::make_shared<plat::View>(bounds);
    }
    view->setContentScaleFactor(screen ? screen->nativeScale() : 1.0);
    if (showRightAway)
    {
        window->addSubview(view);
        window->makeKeyAndVisible();
    }
    // Measures the real layer in pixels, which relies on the scale set above. A view without GL
    // keeps the screen mode's size from the constructor.
    if (auto* gl = dynamic_cast<plat::GLView*>(view.get()))
    {
        plat::Size size = gl->layer().boundsSize();
        const double scale = view->contentScaleFactor();
        screenSize = {std::round(size.width * scale), std::round(size.height * scale)};
    }
    return this;
}

void DisplayConnection::shouldShowWindow(bool show)
{
    if (!window)
        return;
    window->setHidden(!show);
    // A hidden window also gives up its screen, and showing it attaches the screen again.
    window->setScreen(show ? screen : nullptr);
}

void DisplayConnection::createContext(plat::GLContext* share)
{
    // A context is created once and kept through later rebuilds, so the share argument counts only
    // at the first call.
    if (surface.context)
        return;
    auto* gl = dynamic_cast<plat::GLView*>(view.get());
    // A view that is not a GLView leaves the layer null, and recreateSurface then stops before it
    // creates buffers.
    surface.layer = gl ? &gl->layer() : nullptr;
    surface.context = CreateGLESContext(share);
}

void DisplayConnection::recreateSurface(const RenderingSurfaceParams& p)
{
    DisplayConnection* main = DisplayManager::Instance().mainDisplay();
    // The main display passes no share context, the others pass the main one. Sharing therefore
    // needs the main context to exist before another display is first built.
    createContext(main && main != this ? main->surface.context.get() : nullptr);
    if (!surface.context || !surface.layer)
        return;
    const double scale = screen ? screen->nativeScale() : 1.0;
    plat::Size size = surface.layer->boundsSize();
    screenSize = {std::round(scale * size.width), std::round(scale * size.height)};

    NuvraRenderingSurface& s = surface;
    const bool msaa = GetGLESExtensionFlags().supportsMSAA;
    const bool sizeChanged = screenSize.width != static_cast<double>(s.systemW) || screenSize.height != static_cast<double>(s.systemH);
    // Measured against the old values, so all these flags must be computed before the surface
    // fields are overwritten below. A requested side of 0 or less means the system size: with a
    // system width of 640 and a target width of 320, a request of -1 counts as a change.
    const bool targetChanged = (p.renderW > 0 && static_cast<int>(s.targetW) != p.renderW) ||
                               (p.renderH > 0 && static_cast<int>(s.targetH) != p.renderH) ||
                               (p.renderW <= 0 && s.targetW != s.systemW) || (p.renderH <= 0 && s.targetH != s.systemH);
    const bool samplesChanged = p.msaaSampleCount != s.msaaSamples && msaa;
    const bool colorChanged = p.use32bitColor != s.use32bitColor;
    const bool depthChanged = p.use24bitDepth != s.use24bitDepth;
    const bool cacheChanged = p.useCVTextureCache != s.useCVTextureCache;
    const bool noSystemFB = s.systemFB == 0;

    s.use32bitColor = p.use32bitColor;
    s.use24bitDepth = p.use24bitDepth;
    s.useCVTextureCache = p.useCVTextureCache;
    s.systemW = static_cast<unsigned>(screenSize.width);
    s.systemH = static_cast<unsigned>(screenSize.height);
    s.targetW = p.renderW > 0 ? static_cast<unsigned>(p.renderW) : s.systemW;
    s.targetH = p.renderH > 0 ? static_cast<unsigned>(p.renderH) : s.systemH;
    s.msaaSamples = msaa ? p.msaaSampleCount : 0;

    // The system surface depends on screen size and color format only; a new render size or sample
    // count leaves it alone.
    const bool systemBuilt = noSystemFB || sizeChanged || colorChanged;
    if (systemBuilt)
        CreateSystemRenderingSurface(s);
    const bool targetBuilt = sizeChanged || targetChanged || samplesChanged || colorChanged || cacheChanged;
    if (targetBuilt)
        CreateRenderingSurface(s);
    // The depth buffer is remade only if its size, samples or format changed. The engine's buffers
    // are remade after any rebuild: a pure color change rebuilds system and target surface, keeps
    // the depth buffer and still renews the engine's buffers.
    if (sizeChanged || targetChanged || samplesChanged || depthChanged)
    {
        CreateSharedDepthbuffer(s);
        CreateEngineRenderBuffers(s);
    }
    else if (systemBuilt || targetBuilt)
        CreateEngineRenderBuffers(s);
}

void DisplayConnection::present()
{
    if (!surface.context)
        return;
    DisplayConnection* main = DisplayManager::Instance().mainDisplay();
    PreparePresentRenderingSurface(surface, main ? main->surface.context.get() : surface.context.get());
    // Only the main display tells the plugin, after the frame is prepared and before it is
    // presented.
    if (main == this)
        if (RenderPluginDelegate* d = RenderDelegateFor(RenderPluginDelegate::kFrameResolved))
            d->onFrameResolved();
    {
        // The display's own context is made current just for this block, since the renderbuffer is
        // bound and presented through it.
        ContextCurrentScope scope(surface.context.get());
        glBindRenderbuffer(GL_RENDERBUFFER, surface.systemColorRB);
        CheckGLESError(__FILE__, __LINE__);
        surface.context->presentRenderbuffer();
    }
    // A requested resolution is applied only after the finished frame has been presented, so the
    // buffers are not replaced under it. Samples and formats are carried over from the current
    // surface.
    if (needRecreateSurface)
    {
        RenderingSurfaceParams params;
        params.msaaSampleCount = surface.msaaSamples;
        params.renderW = static_cast<int>(requestedRenderingSize.width);
        params.renderH = static_cast<int>(requestedRenderingSize.height);
        params.use32bitColor = surface.use32bitColor;
        params.use24bitDepth = surface.use24bitDepth;
        params.useCVTextureCache = false;
        recreateSurface(params);
        needRecreateSurface = false;
        // Stores the size actually in use, so a request of 0 or less is replaced by real pixels.
        requestedRenderingSize = {static_cast<double>(surface.targetW), static_cast<double>(surface.targetH)};
    }
}

// Only notes the request; the next present carries it out. Of several requests before that, the
// last one counts.
void DisplayConnection::requestRenderingResolution(plat::Size size)
{
    requestedRenderingSize = size;
    needRecreateSurface = true;
}

// ---- DisplayManager ----

void DisplayManager::Initialize()
{
    // Instance creates the manager on demand, so this must run before the first use of Instance,
    // or it reports an error and keeps the existing manager.
    if (DisplayManagerDetail::g_Instance)
    {
        ErrorString("[DisplayManager Initialize] called after creating handler");
        return;
    }
    DisplayManagerDetail::g_Instance.reset(new DisplayManager());
}

DisplayManager& DisplayManager::Instance()
{
    if (!DisplayManagerDetail::g_Instance)
        DisplayManagerDetail::g_Instance.reset(new DisplayManager());
    return *DisplayManagerDetail::g_Instance;
}

// Destroys all connections. A later call of Instance would build a new manager, so nothing should
// ask for displays after this.
void DisplayManager::Shutdown()
{
    DisplayManagerDetail::g_Instance.reset();
}

// Runs before g_Instance is set, so nothing called from here may use Instance, which would start
// constructing a second manager.
DisplayManager::DisplayManager()
{
    auto& center = plat::NotificationCenter::defaultCenter();
    center.addObserver(this, kNuvraScreenDidConnectNotification, nullptr, [this](const plat::Notification& n) {
        screenDidConnect(const_cast<plat::Screen*>(static_cast<const plat::Screen*>(n.object)));
    });
    center.addObserver(this, kNuvraScreenDidDisconnectNotification, nullptr, [this](const plat::Notification& n) {
        screenDidDisconnect(const_cast<plat::Screen*>(static_cast<const plat::Screen*>(n.object)));
    });
    for (plat::Screen* screen : plat::Screen::screens())
        registerScreen(screen);
    // With an empty screen list the main screen is still registered, so that m_MainDisplay finds a
    // connection.
    if (m_Connections.empty())
        registerScreen(&plat::Screen::mainScreen());
    m_MainDisplay = display(&plat::Screen::mainScreen());
}

DisplayManager::~DisplayManager()
{
    // Removes both observers at once, as they were added under this same key. It comes first
    // because their callbacks use the map that is emptied next.
    plat::NotificationCenter::defaultCenter().removeObserver(this);
    // The main connection goes last: the others share its context's objects.
    for (auto it = m_Connections.begin(); it != m_Connections.end();)
    {
        if (it->second.get() != m_MainDisplay)
            it = m_Connections.erase(it);
        else
            ++it;
    }
    m_Connections.clear();
}

DisplayConnection* DisplayManager::display(const plat::Screen* screen) const
{
    auto it = m_Connections.find(screen);
    return it == m_Connections.end() ? nullptr : it->second.get();
}

void DisplayManager::registerScreen(plat::Screen* screen)
{
    // A screen already known is left alone. Assigning a new connection would destroy the old one
    // with its view and surface.
    if (screen == nullptr || m_Connections.count(screen))
        return;
    m_Connections[screen] = std::make_unique<DisplayConnection>(screen);
}

void DisplayManager::updateDisplayListInNuvra()
{
    // The scripts hear of the change in the next frame; the list itself is
    // the available screens in the order of the screen list.
    NotifyDisplaysUpdated();
    std::vector<const void*> screens;
    for (plat::Screen* screen : AvailableDisplayScreens())
        screens.push_back(screen);
    GetPlayerEngine().RecreateDisplayList(screens);
}

void DisplayManager::presentAll()
{
    for (auto& entry : m_Connections)
        entry.second->present();
}

void DisplayManager::presentAllButMain()
{
    for (auto& entry : m_Connections)
    {
        if (entry.second.get() != m_MainDisplay)
            entry.second->present();
    }
}

void DisplayManager::screenDidConnect(plat::Screen* screen)
{
    // Register before the update, because the new display list is built from the screens the
    // manager reports as available.
    registerScreen(screen);
    updateDisplayListInNuvra();
}

void DisplayManager::screenDidDisconnect(plat::Screen* screen)
{
    auto it = m_Connections.find(screen);
    // The main connection stays even if its screen goes away, so m_MainDisplay does not dangle.
    if (it != m_Connections.end() && it->second.get() != m_MainDisplay)
    {
        // Cameras must be detached before the erase, which destroys the buffers they draw into.
        // Without a system framebuffer nothing was built, so there is nothing to detach.
        if (it->second->surface.systemFB)
        {
            // Cameras rendering into this surface go back to the main display.
            DetachCamerasFromSurfaces(it->second->surface.nuvraColorBuffer, it->second->surface.nuvraDepthBuffer);
        }
        m_Connections.erase(it);
    }
    updateDisplayListInNuvra();
}

std::vector<plat::Screen*> AvailableDisplayScreens()
{
    std::vector<plat::Screen*> result;
    DisplayManager& manager = DisplayManager::Instance();
    // Follows the order of the platform's screen list, not that of the connection map, which sets
    // the order the engine receives.
    for (plat::Screen* screen : plat::Screen::screens())
    {
        if (manager.displayAvailable(screen))
            result.push_back(screen);
    }
    return result;
}

int DisplayCount() { return DisplayManager::Instance().displayCount(); }

bool DisplayAvailable(const plat::Screen* screen) { return DisplayManager::Instance().displayAvailable(screen); }

void EnsureDisplayIsInited(DisplayConnection* connection)
{
    if (connection == nullptr)
        return;
    if (!connection->view)
        connection->createView(true);
    // A framebuffer of 0 means not built yet. The first build asks for -1 by -1, which selects the
    // screen's own pixel size, and for no multisampling.
    if (connection->surface.systemFB == 0)
    {
        RenderingSurfaceParams params;
        params.msaaSampleCount = 0;
        params.renderW = params.renderH = -1;
        params.use32bitColor = GetUse32BitDisplayBuffer();
        params.use24bitDepth = GetUse24BitDepthBuffer();
        connection->recreateSurface(params);
    }
    // Done at every call, even if nothing was built: the main context and buffers become active
    // again, so the caller goes on rendering to the main display.
    if (DisplayConnection* main = DisplayManager::Instance().mainDisplay())
    {
        if (main->surface.context)
            plat::GLContext::setCurrent(main->surface.context.get());
        ActivateEngineRenderBuffers(main->surface);
    }
}

// May create the view and surface just to answer. For an unknown screen the outputs stay
// untouched, so callers should set them beforehand; either pointer may be null.
void DisplaySystemSize(plat::Screen* screen, int* width, int* height)
{
    DisplayConnection* connection = DisplayManager::Instance().display(screen);
    if (connection == nullptr)
        return;
    EnsureDisplayIsInited(connection);
    if (width)
        *width = static_cast<int>(connection->surface.systemW);
    if (height)
        *height = static_cast<int>(connection->surface.systemH);
}

void DisplayRenderingBuffers(plat::Screen* screen, EngineRenderSurface** color, EngineRenderSurface** depth)
{
    DisplayConnection* connection = DisplayManager::Instance().display(screen);
    if (connection == nullptr)
        return;
    EnsureDisplayIsInited(connection);
    // Hands out pointers that remain the surface's own. Ask again after a resolution change, since
    // a rebuild renews the engine's buffers.
    if (color)
        *color = connection->surface.nuvraColorBuffer;
    if (depth)
        *depth = connection->surface.nuvraDepthBuffer;
}

void SetDisplayRenderingResolution(plat::Screen* screen, int width, int height)
{
    DisplayConnection* connection = DisplayManager::Instance().display(screen);
    if (connection == nullptr)
        return;
    EnsureDisplayIsInited(connection);
    // The main display's size goes through the player's own resolution request. Another display
    // stores it until its next present, where 0 by 0 selects the system size.
    if (connection == DisplayManager::Instance().mainDisplay())
        RequestResolutionIOS(static_cast<unsigned>(width), static_cast<unsigned>(height));
    else
        connection->requestRenderingResolution({static_cast<double>(width), static_cast<double>(height)});
}
