// Render plug-in delegates and their life-cycle registration.
#include "Classes/PluginBase/RenderPluginDelegate.h"

#include "Classes/NuvraAppController.h"
#include "PlatformKit/App/Application.h"
#include "PlatformKit/Notifications/NotificationCenter.h"

// Connects plug-in objects to the application's life-cycle notifications and to the events of main
// display rendering. mainDisplayInited is the entry point: it stores the surface and registers the
// delegate as an observer, and this destructor takes the observer off again. Later events start
// from RenderDelegateFor, which yields a delegate only if its mask has the event's bit. An array
// delegate accepts every event and applies the same mask test to each of its members.
LifeCycleListener::~LifeCycleListener() { plat::NotificationCenter::defaultCenter().removeObserver(this); }

void RegisterLifeCycleListener(LifeCycleListener& listener)
{
    using Handler = void (LifeCycleListener::*)(const plat::Notification&);
    // One row ties a hook bit to a notification name and the method that receives it; a new hook
    // needs a row here to be delivered.
    struct Row
    {
        LifeCycleListener::Hook hook;
        const char* name;
        Handler handler;
    };
    static const Row kRows[] = {
        {LifeCycleListener::kDidFinishLaunching, plat::kApplicationDidFinishLaunchingNotification, &LifeCycleListener::didFinishLaunching},
        {LifeCycleListener::kDidBecomeActive, plat::kApplicationDidBecomeActiveNotification, &LifeCycleListener::didBecomeActive},
        {LifeCycleListener::kWillResignActive, plat::kApplicationWillResignActiveNotification, &LifeCycleListener::willResignActive},
        {LifeCycleListener::kDidEnterBackground, plat::kApplicationDidEnterBackgroundNotification, &LifeCycleListener::didEnterBackground},
        {LifeCycleListener::kWillEnterForeground, plat::kApplicationWillEnterForegroundNotification, &LifeCycleListener::willEnterForeground},
        {LifeCycleListener::kWillTerminate, plat::kApplicationWillTerminateNotification, &LifeCycleListener::willTerminate},
    };
    // The mask is read once, so a listener that changes its answer afterwards keeps the observers
    // it got here.
    const unsigned hooks = listener.implementedLifeCycleHooks();
    for (const Row& row : kRows)
    {
        // For example, a mask of 6 (2 | 4) registers didBecomeActive and willResignActive and
        // skips the other rows.
        if ((hooks & row.hook) == 0)
            continue;
        // The lambda outlives this call, so it captures copies of the pointer and the handler, not
        // the loop's locals. Calling through the member pointer is still virtual and reaches the
        // listener's override.
        LifeCycleListener* target = &listener;
        const Handler handler = row.handler;
        plat::NotificationCenter::defaultCenter().addObserver(
            target, row.name, nullptr, [target, handler](const plat::Notification& n) { (target->*handler)(n); });
    }
}

void RenderPluginDelegate::mainDisplayInited(NuvraRenderingSurface* surface)
{
    // An override has to call this version, or mainDisplaySurface() stays null and no life-cycle
    // hook is registered.
    m_MainDisplaySurface = surface;
    RegisterLifeCycleListener(*this);
}

template <class Send>
void RenderPluginArrayDelegate::callOnArray(Event event, Send send)
{
    // A copy: a delegate may change the list while it is called.
    const auto delegates = m_Delegates;
    // The copied shared pointers keep each delegate alive for the whole pass; one taken off the
    // list midway still receives this event. Null entries are skipped.
    for (const auto& d : delegates)
        if (d && (d->implementedRenderEvents() & event) != 0)
            send(*d);
}

void RenderPluginArrayDelegate::mainDisplayInited(NuvraRenderingSurface* surface)
{
    RenderPluginDelegate::mainDisplayInited(surface);
    // No mask is tested, because this call has no Event bit. Delegates set after this point are
    // not told of the surface, as setDelegateArray only stores the list.
    const auto delegates = m_Delegates;
    for (const auto& d : delegates)
        if (d)
            d->mainDisplayInited(surface);
}

void RenderPluginArrayDelegate::onBeforeMainDisplaySurfaceRecreate(RenderingSurfaceParams* params)
{
    // Every delegate gets the same params pointer in list order, so a later one sees what an
    // earlier one changed.
    callOnArray(kBeforeMainDisplaySurfaceRecreate, [&](RenderPluginDelegate& d) { d.onBeforeMainDisplaySurfaceRecreate(params); });
}
void RenderPluginArrayDelegate::onAfterMainDisplaySurfaceRecreate()
{
    callOnArray(kAfterMainDisplaySurfaceRecreate, [](RenderPluginDelegate& d) { d.onAfterMainDisplaySurfaceRecreate(); });
}
void RenderPluginArrayDelegate::onOrientationChange(int orientation)
{
    callOnArray(kOrientationChange, [&](RenderPluginDelegate& d) { d.onOrientationChange(orientation); });
}
void RenderPluginArrayDelegate::onFrameResolved()
{
    callOnArray(kFrameResolved, [](RenderPluginDelegate& d) { d.onFrameResolved(); });
}
void RenderPluginArrayDelegate::onDidBecomeActive()
{
    callOnArray(kDidBecomeActiveEvent, [](RenderPluginDelegate& d) { d.onDidBecomeActive(); });
}
void RenderPluginArrayDelegate::onWillResignActive()
{
    callOnArray(kWillResignActiveEvent, [](RenderPluginDelegate& d) { d.onWillResignActive(); });
}
void RenderPluginArrayDelegate::onDidReceiveMemoryWarning()
{
    callOnArray(kDidReceiveMemoryWarningEvent, [](RenderPluginDelegate& d) { d.onDidReceiveMemoryWarning(); });
}
void RenderPluginArrayDelegate::onWillTerminate()
{
    callOnArray(kWillTerminateEvent, [](RenderPluginDelegate& d) { d.onWillTerminate(); });
}

RenderPluginDelegate* RenderDelegateFor(RenderPluginDelegate::Event event)
{
    NuvraAppController* controller = GetAppController();
    RenderPluginDelegate* d = controller != nullptr ? controller->renderDelegate() : nullptr;
    // An array delegate's mask is ~0u, so it passes for any event even if none of its members
    // implements it.
    return d != nullptr && (d->implementedRenderEvents() & event) != 0 ? d : nullptr;
}
