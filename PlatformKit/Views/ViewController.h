// View controllers: the owner of a view, its interface orientation and the
// rotation policy, with the appearance and rotation hooks subclasses use.
#pragma once

#include "PlatformKit/Foundation/Geometry.h"

#include <memory>

namespace plat
{
class View;

// Interface orientations (1 portrait, 2 upside down, 3 landscape left, 4
// landscape right) and their supported-orientation mask bits 1 << value.
enum InterfaceOrientation : int
{
    kOrientationPortrait = 1,
    kOrientationPortraitUpsideDown = 2,
    kOrientationLandscapeLeft = 3,
    kOrientationLandscapeRight = 4
};
constexpr unsigned OrientationMaskBit(int orientation) { return 1u << orientation; }
constexpr unsigned kOrientationMaskAll = 2 | 4 | 8 | 16;

// Something that wants to hear a controller's appearance changes answers
// which of the four hooks it implements, so a caller can register it for
// exactly those (the mask stands in for asking an object what it responds to).
class AppearanceListener
{
public:
    enum Hook : unsigned
    {
        kViewWillAppear = 1,
        kViewDidAppear = 2,
        kViewWillDisappear = 4,
        kViewDidDisappear = 8
    };
    virtual ~AppearanceListener() = default;
    virtual unsigned implementedHooks() const = 0;
    virtual void viewWillAppear(bool) {}
    virtual void viewDidAppear(bool) {}
    virtual void viewWillDisappear(bool) {}
    virtual void viewDidDisappear(bool) {}
};

class ViewController : public std::enable_shared_from_this<ViewController>
{
public:
    ViewController();
    virtual ~ViewController();

    // The controller holds its view. Replacing it does not touch the window
    // the old view is shown in; the caller does that.
    const std::shared_ptr<View>& view() const { return m_View; }
    void setView(std::shared_ptr<View> view) { m_View = std::move(view); }

    int interfaceOrientation() const { return m_Orientation; }
    bool wantsFullScreenLayout() const { return m_WantsFullScreen; }
    void setWantsFullScreenLayout(bool on) { m_WantsFullScreen = on; }

    // Rotation policy; the defaults allow every orientation.
    virtual unsigned supportedInterfaceOrientations() const { return kOrientationMaskAll; }
    virtual bool shouldAutorotate() const { return true; }
    virtual int preferredInterfaceOrientationForPresentation() const { return m_Orientation; }

    // Turns the controller to `orientation` when its policy allows it, with
    // the will/did hooks around the change. Answers whether it turned.
    bool rotateTo(int orientation, double duration = 0);
    // Sets the orientation without hooks (initial state, forced changes).
    void setInterfaceOrientation(int orientation);

    // Presentation: one presented controller at a time; its view is shown
    // over this controller's view and the appearance hooks run.
    void presentViewController(std::shared_ptr<ViewController> controller);
    void dismissViewController();
    ViewController* presentedViewController() const { return m_Presented.get(); }

    // Hooks, empty by default.
    virtual void viewWillAppear(bool) {}
    virtual void viewDidAppear(bool) {}
    virtual void viewWillDisappear(bool) {}
    virtual void viewDidDisappear(bool) {}
    virtual void willRotateToInterfaceOrientation(int, double) {}
    virtual void willAnimateRotationToInterfaceOrientation(int, double) {}
    virtual void didRotateFromInterfaceOrientation(int) {}
    virtual void viewWillTransitionToSize(Size, double) {}

private:
    std::shared_ptr<View> m_View;
    std::shared_ptr<ViewController> m_Presented;
    int m_Orientation = kOrientationPortrait;
    bool m_WantsFullScreen = false;
};
} // namespace plat
