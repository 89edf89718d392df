// View controllers: rotation policy and hooks, presentation, and the
// application offering device orientations to the key window's controller.
#include "PlatformKit/App/Application.h"
#include "PlatformKit/Notifications/NotificationCenter.h"
#include "PlatformKit/RunLoop/Clock.h"
#include "PlatformKit/RunLoop/RunLoop.h"
#include "PlatformKit/Views/ViewController.h"
#include "PlatformKit/Views/Window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ViewControllerTests
{
// Logs every rotation, size and appearance hook as text, so a test can compare whole sequences.
// The mask given at construction is its rotation policy. The log is held by reference and must
// outlive the controller.
class Recording : public plat::ViewController
{
public:
    explicit Recording(std::vector<std::string>& log, unsigned mask = plat::kOrientationMaskAll) : m_Log(log), m_Mask(mask) {}
    unsigned supportedInterfaceOrientations() const override { return m_Mask; }
    void viewWillAppear(bool) override { m_Log.push_back("willAppear"); }
    void viewDidAppear(bool) override { m_Log.push_back("didAppear"); }
    void viewWillDisappear(bool) override { m_Log.push_back("willDisappear"); }
    void viewDidDisappear(bool) override { m_Log.push_back("didDisappear"); }
    void willRotateToInterfaceOrientation(int o, double) override { m_Log.push_back("willRotate " + std::to_string(o)); }
    void viewWillTransitionToSize(plat::Size s, double) override
    {
        m_Log.push_back("size " + std::to_string(int(s.width)) + "x" + std::to_string(int(s.height)));
    }
    void didRotateFromInterfaceOrientation(int from) override
    {
        // Asks for the current orientation inside the hook, so the entry also proves that the new
        // value is already in place when didRotate is called.
        m_Log.push_back("didRotate from " + std::to_string(from) + " now " + std::to_string(interfaceOrientation()));
    }

private:
    std::vector<std::string>& m_Log;
    unsigned m_Mask;
};

// The mask is public and read on each call, so a test can change the window's policy while the
// application is running.
class Delegate : public plat::ApplicationDelegate
{
public:
    unsigned mask = plat::kOrientationMaskAll;
    unsigned supportedInterfaceOrientationsForWindow(plat::Application&, plat::Window*) override { return mask; }
};
} // namespace ViewControllerTests

TEST(ViewController, RotatesWithinItsPolicyWithHooksInOrder)
{
    std::vector<std::string> log;
    ViewControllerTests::Recording portraitOnly(log, plat::OrientationMaskBit(plat::kOrientationPortrait) |
                                                         plat::OrientationMaskBit(plat::kOrientationPortraitUpsideDown));
    portraitOnly.setView(std::make_shared<plat::View>(plat::Rect(0, 0, 320, 480)));
    // Three refusals for different reasons: an orientation outside the mask, the one already
    // shown, and a number that is no orientation. None of them may call a hook, hence the empty
    // log.
    EXPECT_FALSE(portraitOnly.rotateTo(plat::kOrientationLandscapeLeft));
    EXPECT_FALSE(portraitOnly.rotateTo(plat::kOrientationPortrait)); // already there
    EXPECT_FALSE(portraitOnly.rotateTo(7));
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(portraitOnly.rotateTo(plat::kOrientationPortraitUpsideDown));
    // Turning upside down leaves the size at 320x480, so no size hook is called.
    EXPECT_EQ(log, (std::vector<std::string>{"willRotate 2", "didRotate from 1 now 2"}));

    log.clear();
    ViewControllerTests::Recording any(log);
    any.setView(std::make_shared<plat::View>(plat::Rect(0, 0, 320, 480)));
    EXPECT_TRUE(any.rotateTo(plat::kOrientationLandscapeRight));
    // A quarter turn swaps width and height, and the size hook falls between willRotate and
    // didRotate.
    EXPECT_EQ(log, (std::vector<std::string>{"willRotate 4", "size 480x320", "didRotate from 1 now 4"}));
}

TEST(ViewController, PresentingShowsTheViewOverTheParentWithAppearanceHooks)
{
    std::vector<std::string> parentLog, childLog;
    ViewControllerTests::Recording parent(parentLog);
    parent.setView(std::make_shared<plat::View>(plat::Rect(0, 0, 320, 480)));
    auto child = std::make_shared<ViewControllerTests::Recording>(childLog);
    // Created without a frame: presenting is what gives it the parent's bounds.
    child->setView(std::make_shared<plat::View>());
    // Not animated, so everything is complete when the call returns and no run loop is needed.
    parent.presentViewController(child);
    EXPECT_EQ(parent.presentedViewController(), child.get());
    EXPECT_EQ(child->view()->superview(), parent.view().get());
    EXPECT_EQ(child->view()->frame(), parent.view()->bounds());
    // Ignored while a child is presented: the first child stays, and the logs checked below gain
    // no entries from this call.
    parent.presentViewController(std::make_shared<plat::ViewController>()); // one at a time
    EXPECT_EQ(parent.presentedViewController(), child.get());
    parent.dismissViewController();
    EXPECT_EQ(parent.presentedViewController(), nullptr);
    EXPECT_EQ(child->view()->superview(), nullptr);
    // The two logs mirror each other: the parent disappears when the child appears and comes back
    // on dismissal.
    EXPECT_EQ(parentLog, (std::vector<std::string>{"willDisappear", "didDisappear", "willAppear", "didAppear"}));
    EXPECT_EQ(childLog, (std::vector<std::string>{"willAppear", "didAppear", "willDisappear", "didDisappear"}));
}

TEST(Application, DeviceOrientationReachesTheRootControllerWithinTheWindowMask)
{
    plat::VirtualClock clock;
    plat::RunLoop loop(&clock);
    auto delegate = std::make_unique<ViewControllerTests::Delegate>();
    // The application takes ownership of the delegate, so this plain pointer is kept to change the
    // mask later. It is valid only while the application holds the delegate.
    ViewControllerTests::Delegate* d = delegate.get();
    plat::Application app(loop, std::move(delegate));
    auto window = std::make_shared<plat::Window>(plat::Rect(0, 0, 320, 480));
    std::vector<std::string> log;
    auto root = std::make_shared<ViewControllerTests::Recording>(log);
    root->setView(std::make_shared<plat::View>(plat::Rect(0, 0, 320, 480)));
    window->setRootViewController(root);
    window->makeKeyAndVisible();
    EXPECT_EQ(root->view()->superview(), window.get());

    int notified = 0;
    // The counter's address serves as the observer's identity, and passing the application limits
    // the calls to notifications it sent.
    plat::NotificationCenter::defaultCenter().addObserver(&notified, plat::kDeviceOrientationDidChangeNotification, &app,
                                                          [&](const plat::Notification&) { ++notified; });
    d->mask = plat::OrientationMaskBit(plat::kOrientationPortrait);
    // The device orientation is recorded and announced even though the portrait mask keeps the
    // controller from turning.
    app.setDeviceOrientation(plat::kOrientationLandscapeLeft);
    EXPECT_EQ(root->interfaceOrientation(), plat::kOrientationPortrait);
    d->mask = plat::kOrientationMaskAll;
    // Nothing new is passed in: the retry uses the orientation recorded above, which the wider
    // mask now permits, and the status bar follows the controller.
    app.attemptRotationToDeviceOrientation();
    EXPECT_EQ(root->interfaceOrientation(), plat::kOrientationLandscapeLeft);
    EXPECT_EQ(app.statusBarOrientation(), plat::kOrientationLandscapeLeft);
    app.setDeviceOrientation(9); // not an orientation
    EXPECT_EQ(app.deviceOrientation(), plat::kOrientationLandscapeLeft);
    // Only the first setDeviceOrientation counts; neither the retry nor the rejected value 9 sends
    // a notification.
    EXPECT_EQ(notified, 1);
    // Removed before the counter goes out of scope, since the shared centre would otherwise keep a
    // callback that refers to it.
    plat::NotificationCenter::defaultCenter().removeObserver(&notified);

    // Replacing the root controller swaps the views in the window.
    auto next = std::make_shared<plat::ViewController>();
    next->setView(std::make_shared<plat::View>());
    // The old root's view is taken out of the window as the new one goes in, although the old
    // controller is still alive here.
    window->setRootViewController(next);
    EXPECT_EQ(root->view()->superview(), nullptr);
    EXPECT_EQ(next->view()->superview(), window.get());
}
