// Displays and the game view: one connection per screen with its window,
// view, GL context and rendering surface; the process-wide manager that
// follows screens, presents them and hands the display list to the engine;
// and the game view, which receives the touches, follows rotation and
// rebuilds the main surface when its size or the rendering settings change.
#pragma once

#include "Classes/Nuvra/GlesHelper.h"
#include "PlatformKit/Views/GLView.h"

#include <map>
#include <memory>
#include <vector>

namespace plat
{
class Screen;
class Window;
}

// Posted by whoever connects or disconnects a screen (object: the screen).
inline constexpr const char* kNuvraScreenDidConnectNotification = "ScreenDidConnectNotification";
inline constexpr const char* kNuvraScreenDidDisconnectNotification = "ScreenDidDisconnectNotification";

class NuvraView : public plat::GLView
{
public:
    NuvraView(plat::Rect frame, double scale);
    static std::shared_ptr<NuvraView> initFromMainScreen();

    void onUpdateSurfaceSize(plat::Size size);
    void layoutSubviews() override;
    void willRotateTo(int orientation);
    void didRotate();
    int contentOrientation() const { return m_CurOrientation; }
    bool recreateViewPending() const { return m_RecreateView; }
    plat::Size surfaceSize() const { return m_SurfaceSize; }

    void recreateGLESSurfaceIfNeeded();
    void recreateGLESSurface();

    void touchesBegan(const plat::TouchSet& touches, const plat::TouchEvent& event) override;
    void touchesMoved(const plat::TouchSet& touches, const plat::TouchEvent& event) override;
    void touchesEnded(const plat::TouchSet& touches, const plat::TouchEvent& event) override;
    void touchesCancelled(const plat::TouchSet& touches, const plat::TouchEvent& event) override;

private:
    plat::Size m_SurfaceSize;
    int m_CurOrientation = 1;
    bool m_RecreateView = false;
};

class DisplayConnection
{
public:
    explicit DisplayConnection(plat::Screen* screen);
    ~DisplayConnection();
    DisplayConnection(const DisplayConnection&) = delete;
    DisplayConnection& operator=(const DisplayConnection&) = delete;

    plat::Screen* screen = nullptr;
    std::shared_ptr<plat::Window> window;
    std::shared_ptr<plat::View> view;
    plat::Size screenSize;
    NuvraRenderingSurface surface;
    bool needRecreateSurface = false;
    plat::Size requestedRenderingSize{-1, -1};

    DisplayConnection* createView(bool useForRendering, bool showRightAway = true);
    void shouldShowWindow(bool show);
    void createContext(plat::GLContext* share);
    void recreateSurface(const RenderingSurfaceParams& params);
    void present();
    void requestRenderingResolution(plat::Size size);
};

class DisplayManager
{
public:
    // Creates the instance; a second call is a programming error (logged).
    static void Initialize();
    static DisplayManager& Instance();
    // Destroys the instance (process end, tests).
    static void Shutdown();

    ~DisplayManager();

    int displayCount() const { return static_cast<int>(m_Connections.size()); }
    DisplayConnection* mainDisplay() const { return m_MainDisplay; }
    DisplayConnection* display(const plat::Screen* screen) const;
    bool displayAvailable(const plat::Screen* screen) const { return display(screen) != nullptr; }
    void registerScreen(plat::Screen* screen);
    void updateDisplayListInNuvra();
    void presentAll();
    void presentAllButMain();
    void screenDidConnect(plat::Screen* screen);
    void screenDidDisconnect(plat::Screen* screen);

private:
    DisplayManager();
    std::map<const plat::Screen*, std::unique_ptr<DisplayConnection>> m_Connections;
    DisplayConnection* m_MainDisplay = nullptr;
};

// C-level entries the engine uses.
int DisplayCount();
bool DisplayAvailable(const plat::Screen* screen);
void EnsureDisplayIsInited(DisplayConnection* connection);
void DisplaySystemSize(plat::Screen* screen, int* width, int* height);
void DisplayRenderingBuffers(plat::Screen* screen, EngineRenderSurface** color, EngineRenderSurface** depth);
void SetDisplayRenderingResolution(plat::Screen* screen, int width, int height);
// The available screens in the order of the screen list (the display list
// handed to the engine).
std::vector<plat::Screen*> AvailableDisplayScreens();
