// View controllers: the owner of a view, its interface orientation and the
// rotation policy, with the appearance and rotation hooks subclasses use.
#pragma once

#include "PlatformKit/Foundation/Geometry.h"
#include "PlatformKit/Views/Controls.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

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

class Button;
class NavigationController;

// What a controller shows in a navigation bar: its title and the custom
// button on the left.
struct NavigationItem
{
    std::string title;
    std::shared_ptr<Button> leftBarButton;
};

enum class ModalPresentationStyle
{
    FullScreen,
    PageSheet,
    FormSheet
};

enum class ModalTransitionStyle
{
    CoverVertical,
    FlipHorizontal,
    CrossDissolve
};

class ViewController : public std::enable_shared_from_this<ViewController>
{
public:
    ViewController();
    virtual ~ViewController();

    // The view, made by loadView then set up by viewDidLoad on first need.
    void loadViewIfNeeded();
    bool isViewLoaded() const { return m_View != nullptr; }
    // The default makes a plain view of the main screen's bounds.
    virtual void loadView();
    virtual void viewDidLoad() {}

    NavigationItem& navigationItem() { return m_NavigationItem; }
    // The navigation controller whose stack holds this controller, or null.
    NavigationController* navigationController() const { return m_NavigationController; }
    // The controller that presented this one, or null.
    ViewController* presentingViewController() const { return m_Presenting; }
    ModalPresentationStyle modalPresentationStyle() const { return m_PresentationStyle; }
    void setModalPresentationStyle(ModalPresentationStyle style) { m_PresentationStyle = style; }
    ModalTransitionStyle modalTransitionStyle() const { return m_TransitionStyle; }
    void setModalTransitionStyle(ModalTransitionStyle style) { m_TransitionStyle = style; }
    // Dismisses this controller from its presenter (nothing when it was not
    // presented); the completion runs once the dismissal has finished.
    virtual void dismissViewControllerAnimated(bool animated, std::function<void()> completion);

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
    // The same, animated: the view slides up from the bottom (down and away
    // when dismissed) over 0.3 s on the run loop's clock; the did-hooks and
    // the completion run when it ends.
    void presentViewController(std::shared_ptr<ViewController> controller, bool animated,
                               std::function<void()> completion);
    void dismissPresentedViewController(bool animated, std::function<void()> completion);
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
    friend class NavigationController;
    std::shared_ptr<View> m_View;
    std::shared_ptr<ViewController> m_Presented;
    ViewController* m_Presenting = nullptr;
    NavigationController* m_NavigationController = nullptr;
    NavigationItem m_NavigationItem;
    ModalPresentationStyle m_PresentationStyle = ModalPresentationStyle::FullScreen;
    ModalTransitionStyle m_TransitionStyle = ModalTransitionStyle::CoverVertical;
    int m_Orientation = kOrientationPortrait;
    bool m_WantsFullScreen = false;
};
// The look of a navigation bar.
struct NavigationBar
{
    std::string backgroundImageName;
    Color titleColor;
    double titleFontSize = 17;
    Size titleShadowOffset;
};

// The bar's view: 44 points at the top of the navigation controller's view,
// with the top controller's title in the middle and its left button.
class NavigationBarView : public ColoredView
{
public:
    using ColoredView::ColoredView;
    const std::string& title() const { return m_Title; }
    Color titleColor() const { return m_TitleColor; }
    double titleFontSize() const { return m_TitleFontSize; }

private:
    friend class NavigationController;
    std::string m_Title;
    Color m_TitleColor;
    double m_TitleFontSize = 17;
};

// A stack of controllers, the top one's view shown under the bar.
class NavigationController : public ViewController
{
public:
    explicit NavigationController(std::shared_ptr<ViewController> root);
    ~NavigationController() override;

    NavigationBar& navigationBar() { return m_Bar; }
    const std::vector<std::shared_ptr<ViewController>>& viewControllers() const { return m_Stack; }
    ViewController* topViewController() const { return m_Stack.empty() ? nullptr : m_Stack.back().get(); }
    // Animated, the new screen slides in from the right over 0.3 s (and out
    // to the right when popped); the appearance hooks run around it.
    void pushViewController(std::shared_ptr<ViewController> controller, bool animated);
    // The root stays; answers the controller taken off, or null.
    std::shared_ptr<ViewController> popViewControllerAnimated(bool animated);
    // Takes every controller above the root off (the top one first in the
    // answer); the top one slides away, the others go unseen.
    std::vector<std::shared_ptr<ViewController>> popToRootViewControllerAnimated(bool animated);

    bool navigationBarHidden() const { return m_BarHidden; }
    void setNavigationBarHidden(bool hidden, bool animated = false);
    NavigationBarView& barView() { return *m_BarView; }

    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidDisappear(bool animated) override;

private:
    void show(ViewController& controller);
    Rect contentFrame() const;
    void updateBar();

    NavigationBar m_Bar;
    std::shared_ptr<NavigationBarView> m_BarView;
    bool m_BarHidden = false;
    std::vector<std::shared_ptr<ViewController>> m_Stack;
};
} // namespace plat
