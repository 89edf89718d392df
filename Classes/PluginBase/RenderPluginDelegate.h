// Native plug-ins hear about the main display's rendering through one
// object, the application delegate's render delegate: the main surface once
// graphics exist, the surface parameters before and after every surface
// recreation, every orientation change and the end of every frame's
// multisample resolve. A delegate answers which of the optional events it
// implements (the masks), and only those are sent. The array delegate hands
// every event on to a list of delegates, in order. Main thread only.
#pragma once

#include <memory>
#include <vector>

namespace plat
{
struct Notification;
}
struct NuvraRenderingSurface;
struct RenderingSurfaceParams;

// The application's life-cycle notifications a listener wants.
class LifeCycleListener
{
public:
    enum Hook : unsigned
    {
        kDidFinishLaunching = 1,
        kDidBecomeActive = 2,
        kWillResignActive = 4,
        kDidEnterBackground = 8,
        kWillEnterForeground = 16,
        kWillTerminate = 32
    };
    virtual ~LifeCycleListener();
    virtual unsigned implementedLifeCycleHooks() const { return 0; }
    virtual void didFinishLaunching(const plat::Notification&) {}
    virtual void didBecomeActive(const plat::Notification&) {}
    virtual void willResignActive(const plat::Notification&) {}
    virtual void didEnterBackground(const plat::Notification&) {}
    virtual void willEnterForeground(const plat::Notification&) {}
    virtual void willTerminate(const plat::Notification&) {}
};

// Observes the default centre for each life-cycle notification the listener
// implements; until the listener is destroyed.
void RegisterLifeCycleListener(LifeCycleListener& listener);

class RenderPluginDelegate : public LifeCycleListener
{
public:
    enum Event : unsigned
    {
        kBeforeMainDisplaySurfaceRecreate = 1,
        kAfterMainDisplaySurfaceRecreate = 2,
        kOrientationChange = 4,
        kFrameResolved = 8,
        kDidBecomeActiveEvent = 16,
        kWillResignActiveEvent = 32,
        kDidReceiveMemoryWarningEvent = 64,
        kWillTerminateEvent = 128
    };
    virtual unsigned implementedRenderEvents() const { return 0; }

    // Keeps the surface and registers for the life-cycle notifications.
    virtual void mainDisplayInited(NuvraRenderingSurface* surface);
    virtual void onBeforeMainDisplaySurfaceRecreate(RenderingSurfaceParams*) {}
    virtual void onAfterMainDisplaySurfaceRecreate() {}
    virtual void onOrientationChange(int /*orientation*/) {}
    virtual void onFrameResolved() {}
    virtual void onDidBecomeActive() {}
    virtual void onWillResignActive() {}
    virtual void onDidReceiveMemoryWarning() {}
    virtual void onWillTerminate() {}

    NuvraRenderingSurface* mainDisplaySurface() const { return m_MainDisplaySurface; }

private:
    NuvraRenderingSurface* m_MainDisplaySurface = nullptr;
};

// Hands every event on to its delegates, in order, each only when it
// implements it. Only render delegates can be in the list.
class RenderPluginArrayDelegate : public RenderPluginDelegate
{
public:
    unsigned implementedRenderEvents() const override { return ~0u; }
    const std::vector<std::shared_ptr<RenderPluginDelegate>>& delegateArray() const { return m_Delegates; }
    void setDelegateArray(std::vector<std::shared_ptr<RenderPluginDelegate>> delegates) { m_Delegates = std::move(delegates); }

    void mainDisplayInited(NuvraRenderingSurface* surface) override;
    void onBeforeMainDisplaySurfaceRecreate(RenderingSurfaceParams* params) override;
    void onAfterMainDisplaySurfaceRecreate() override;
    void onOrientationChange(int orientation) override;
    void onFrameResolved() override;
    void onDidBecomeActive() override;
    void onWillResignActive() override;
    void onDidReceiveMemoryWarning() override;
    void onWillTerminate() override;

private:
    template <class Send>
    void callOnArray(Event event, Send send);

    std::vector<std::shared_ptr<RenderPluginDelegate>> m_Delegates;
};

// The shell's side: the application delegate's render delegate when there
// is one that implements the event, else null.
RenderPluginDelegate* RenderDelegateFor(RenderPluginDelegate::Event event);
