// View controllers: rotation and presentation.
#include "PlatformKit/Views/ViewController.h"

#include "PlatformKit/Views/Screen.h"
#include "PlatformKit/Views/View.h"

#include <algorithm>

namespace plat
{
// Loads controllers' views on demand, passes rotation on to the controllers they show, presents
// one controller over another, and runs a stack of pages under a bar. Transitions share one
// pattern: the "will" callbacks run first, the view is placed at its starting frame, View::animate
// moves it, and the completion sends the "did" callbacks and takes out the view that left. The
// back of m_Stack is the visible page. The links to a presenter or navigation controller mark a
// controller as taken, so they are set on entry and cleared on leaving.
ViewController::ViewController() = default;
ViewController::~ViewController() = default;

void ViewController::loadViewIfNeeded()
{
    if (m_View)
        return;
    loadView();
    // An override of loadView may leave no view behind. A plain one of screen size then steps in,
    // so callers can use the view after this call.
    if (!m_View)
        m_View = std::make_shared<View>(Screen::mainScreen().bounds());
    viewDidLoad();
}

void ViewController::loadView() { m_View = std::make_shared<View>(Screen::mainScreen().bounds()); }

void ViewController::dismissViewControllerAnimated(bool animated, std::function<void()> completion)
{
    // Asked of the presented controller or of its presenter.
    if (m_Presenting != nullptr)
        m_Presenting->dismissPresentedViewController(animated, std::move(completion));
    else if (m_Presented)
        dismissPresentedViewController(animated, std::move(completion));
    else if (completion)
        completion();
}

void ViewController::presentViewController(std::shared_ptr<ViewController> controller, bool animated,
                                           std::function<void()> completion)
{
    // One controller can be presented at a time. A refused request returns without running the
    // completion.
    if (!controller || m_Presented || controller.get() == this)
        return;
    controller->loadViewIfNeeded();
    loadViewIfNeeded();
    m_Presented = std::move(controller);
    m_Presented->m_Presenting = this;
    // A reference of its own keeps the controller usable below even if one of the callbacks
    // dismisses it and empties m_Presented.
    std::shared_ptr<ViewController> presented = m_Presented;
    presented->setInterfaceOrientation(m_Orientation);
    viewWillDisappear(animated);
    presented->viewWillAppear(animated);
    const Rect bounds = m_View->bounds();
    Rect start = bounds;
    // Starts one full height below its place: in bounds 480 high it slides from y 480 up to 0.
    // Without animation start and end are equal.
    if (animated)
        start.origin.y += bounds.size.height;
    // Set before the animate call, since a change outside a block takes effect at once and gives
    // the slide its starting point.
    presented->view()->setFrame(start);
    m_View->addSubview(presented->view());
    // Weak references let either controller go away while the slide is pending; its callback is
    // then skipped. The animation block may capture by reference because animate runs it before
    // returning.
    std::weak_ptr<ViewController> self = weak_from_this();
    std::weak_ptr<ViewController> weakPresented = presented;
    // With a duration of 0 the completion runs inside this call, so the "did" callbacks have been
    // sent by the time it returns.
    View::animate(animated ? 0.3 : 0, [&] { presented->view()->setFrame(bounds); },
                  [self, weakPresented, animated, completion = std::move(completion)](bool) {
                      std::shared_ptr<ViewController> owner = self.lock();
                      std::shared_ptr<ViewController> shown = weakPresented.lock();
                      if (shown)
                          shown->viewDidAppear(animated);
                      if (owner)
                          owner->viewDidDisappear(animated);
                      if (completion)
                          completion();
                  });
}

void ViewController::dismissPresentedViewController(bool animated, std::function<void()> completion)
{
    if (!m_Presented)
    {
        if (completion)
            completion();
        return;
    }
    // The move empties m_Presented at once, so during the slide another controller can be
    // presented, and a second dismissal finds nothing to do and just runs its completion.
    std::shared_ptr<ViewController> presented = std::move(m_Presented);
    presented->m_Presenting = nullptr;
    presented->viewWillDisappear(animated);
    viewWillAppear(animated);
    std::weak_ptr<ViewController> self = weak_from_this();
    std::shared_ptr<View> view = presented->view();
    Rect end = m_View ? m_View->bounds() : Rect();
    end.origin.y += end.size.height;
    View::animate(animated && view ? 0.3 : 0, [&] {
            if (view)
                view->setFrame(end);
        },
        [self, presented, animated, completion = std::move(completion)](bool) {
            if (presented->view())
                presented->view()->removeFromSuperview();
            presented->viewDidDisappear(animated);
            if (std::shared_ptr<ViewController> owner = self.lock())
                owner->viewDidAppear(animated);
            if (completion)
                completion();
        });
}

void ViewController::setInterfaceOrientation(int orientation)
{
    // A value outside the range is ignored and the old orientation stays. The test relies on the
    // orientation constants being ordered from portrait to landscape right.
    if (orientation >= kOrientationPortrait && orientation <= kOrientationLandscapeRight)
        m_Orientation = orientation;
}

bool ViewController::rotateTo(int orientation, double duration)
{
    if (orientation < kOrientationPortrait || orientation > kOrientationLandscapeRight)
        return false;
    // A refusal ends the rotation here, so the presented controller and the top page are not asked
    // either.
    if (orientation == m_Orientation || !shouldAutorotate() || !(supportedInterfaceOrientations() & OrientationMaskBit(orientation)))
        return false;
    int from = m_Orientation;
    // The two landscape values come last in the order, so this is true just for a change between
    // portrait and landscape. A half turn within one pair keeps the size and sends no size
    // transition.
    bool swapsAxes = (from >= kOrientationLandscapeLeft) != (orientation >= kOrientationLandscapeLeft);
    willRotateToInterfaceOrientation(orientation, duration);
    if (m_View && swapsAxes)
    {
        Size s = m_View->bounds().size;
        // Announces the size to come while the view still has the old one: bounds of 320 by 480
        // are announced as 480 by 320.
        viewWillTransitionToSize(Size{s.height, s.width}, duration);
    }
    // Changed between the "will" callback and the two after it, so the first still sees the old
    // orientation and the others the new one.
    m_Orientation = orientation;
    willAnimateRotationToInterfaceOrientation(orientation, duration);
    didRotateFromInterfaceOrientation(from);
    // The presented screen and the top of a navigation stack turn too.
    if (m_Presented)
        m_Presented->rotateTo(orientation, duration);
    if (auto* navigation = dynamic_cast<NavigationController*>(this))
        if (ViewController* top = navigation->topViewController())
            top->rotateTo(orientation, duration);
    return true;
}

// The immediate form: it loads no views and does not pass on the orientation. If either view is
// missing, the links and the four callbacks still happen but nothing is added to the tree.
void ViewController::presentViewController(std::shared_ptr<ViewController> controller)
{
    if (!controller || m_Presented || controller.get() == this)
        return;
    m_Presented = std::move(controller);
    m_Presented->m_Presenting = this;
    viewWillDisappear(false);
    m_Presented->viewWillAppear(false);
    if (m_View && m_Presented->view())
    {
        m_Presented->view()->setFrame(m_View->bounds());
        m_View->addSubview(m_Presented->view());
    }
    m_Presented->viewDidAppear(false);
    viewDidDisappear(false);
}

void ViewController::dismissViewController()
{
    if (!m_Presented)
        return;
    // The local reference keeps the controller alive through its last callback, after m_Presented
    // has let go of it.
    std::shared_ptr<ViewController> presented = std::move(m_Presented);
    presented->m_Presenting = nullptr;
    presented->viewWillDisappear(false);
    viewWillAppear(false);
    if (presented->view())
        presented->view()->removeFromSuperview();
    presented->viewDidDisappear(false);
    viewDidAppear(false);
}
NavigationController::NavigationController(std::shared_ptr<ViewController> root)
{
    // The view has to exist before the bar, which takes its width from it, and before the push,
    // which asks it for its window.
    setView(std::make_shared<View>(Screen::mainScreen().bounds()));
    m_BarView = std::make_shared<NavigationBarView>(Rect(0, 0, view()->bounds().size.width, 44));
    // With the width as the one flexible part, a change in the view's width goes wholly to the
    // bar, and its height stays 44.
    m_BarView->setAutoresizingMask(kFlexibleWidth);
    view()->addSubview(m_BarView);
    if (root)
        pushViewController(std::move(root), false);
}

NavigationController::~NavigationController()
{
    // Pages may be held elsewhere and outlive the stack. Clearing the link keeps it from dangling
    // and lets another navigation controller accept them.
    for (const std::shared_ptr<ViewController>& controller : m_Stack)
        controller->m_NavigationController = nullptr;
}

Rect NavigationController::contentFrame() const
{
    const Rect b = view()->bounds();
    // A view of 320 by 480 leaves (0, 44, 320, 436) under the bar. The clamp keeps the height from
    // going negative in a view lower than the bar.
    return m_BarHidden ? b : Rect(0, 44, b.size.width, std::max(0.0, b.size.height - 44));
}

// Rebuilds the bar from the current top page, so it has to run after m_Stack has changed.
void NavigationController::updateBar()
{
    m_BarView->setHidden(m_BarHidden);
    m_BarView->setBackgroundPatternImage(m_Bar.backgroundImageName);
    if (m_Bar.backgroundImageName.empty())
        m_BarView->setBackgroundColor(Color{0.97, 0.97, 0.97, 1});
    m_BarView->m_TitleColor = m_Bar.titleColor;
    m_BarView->m_TitleFontSize = m_Bar.titleFontSize;
    // Walks a copy because each removal edits the bar's own list. The bar is emptied entirely, so
    // a view added to it from elsewhere does not survive the next update.
    for (const std::shared_ptr<View>& sub : std::vector<std::shared_ptr<View>>(m_BarView->subviews()))
        sub->removeFromSuperview();
    ViewController* top = topViewController();
    m_BarView->m_Title = top ? top->navigationItem().title : std::string();
    if (top && top->navigationItem().leftBarButton && m_Stack.size() > 0)
    {
        std::shared_ptr<Button> left = top->navigationItem().leftBarButton;
        Rect f = left->frame();
        // Centred in the height of 44: a button 30 high sits at y 7. Its own size is kept.
        left->setFrame(Rect(8, (44 - f.size.height) / 2, f.size.width, f.size.height));
        m_BarView->addSubview(left);
    }
    // Adding a page puts it in front, so the bar is raised again here. Callers add their views
    // first and update the bar afterwards.
    view()->bringSubviewToFront(m_BarView.get());
}

// The second argument is ignored: the change is immediate.
void NavigationController::setNavigationBarHidden(bool hidden, bool)
{
    m_BarHidden = hidden;
    for (const std::shared_ptr<ViewController>& controller : m_Stack)
        if (controller->view() && controller->view()->superview() == view().get())
            controller->view()->setFrame(contentFrame());
    updateBar();
}

// Swaps the page in without a slide and sends no appearance callbacks; those reach the page
// through the navigation controller's own callbacks below.
void NavigationController::show(ViewController& controller)
{
    for (const std::shared_ptr<View>& subview : std::vector<std::shared_ptr<View>>(view()->subviews()))
        if (subview != m_BarView)
            subview->removeFromSuperview();
    controller.loadViewIfNeeded();
    controller.view()->setFrame(contentFrame());
    view()->addSubview(controller.view());
    updateBar();
}

void NavigationController::pushViewController(std::shared_ptr<ViewController> controller, bool animated)
{
    // A controller still linked to a stack is refused, this one included, so a page never sits in
    // two stacks or twice in one.
    if (!controller || controller->m_NavigationController != nullptr)
        return;
    controller->m_NavigationController = this;
    controller->setInterfaceOrientation(interfaceOrientation());
    std::shared_ptr<ViewController> previous = m_Stack.empty() ? nullptr : m_Stack.back();
    m_Stack.push_back(controller);
    controller->loadViewIfNeeded();
    // Without a window nobody sees a slide, so the page is simply put in place.
    const bool onScreen = view()->window() != nullptr;
    if (!previous || !onScreen)
    {
        show(*controller);
        return;
    }
    previous->viewWillDisappear(animated);
    controller->viewWillAppear(animated);
    Rect target = contentFrame();
    Rect start = target;
    // Comes in from the right edge: at a width of 320 the page starts at x 320 and moves to 0.
    if (animated)
        start.origin.x += target.size.width;
    controller->view()->setFrame(start);
    view()->addSubview(controller->view());
    updateBar();
    std::weak_ptr<ViewController> weakPrevious = previous, weakTop = controller;
    std::weak_ptr<ViewController> self = weak_from_this();
    View::animate(animated ? 0.3 : 0, [&] { controller->view()->setFrame(target); },
                  [self, weakPrevious, weakTop, animated](bool) {
                      std::shared_ptr<ViewController> owner = self.lock();
                      std::shared_ptr<ViewController> old = weakPrevious.lock();
                      std::shared_ptr<ViewController> top = weakTop.lock();
                      // If the new page was popped during the slide, the old one is on top again
                      // and its view must stay. The cast is valid because the weak reference was
                      // taken from this navigation controller.
                      if (old && old->view() && owner && old.get() != static_cast<NavigationController*>(owner.get())->topViewController())
                          old->view()->removeFromSuperview();
                      if (old)
                          old->viewDidDisappear(animated);
                      if (top)
                          top->viewDidAppear(animated);
                  });
}

std::shared_ptr<ViewController> NavigationController::popViewControllerAnimated(bool animated)
{
    // The root page cannot be popped; null tells the caller that nothing left.
    if (m_Stack.size() < 2)
        return nullptr;
    std::shared_ptr<ViewController> top = std::move(m_Stack.back());
    m_Stack.pop_back();
    // Cleared at once, so the page can be pushed again.
    top->m_NavigationController = nullptr;
    std::shared_ptr<ViewController> below = m_Stack.back();
    const bool onScreen = view()->window() != nullptr;
    if (!onScreen)
    {
        show(*below);
        return top;
    }
    top->viewWillDisappear(animated);
    below->viewWillAppear(animated);
    below->loadViewIfNeeded();
    below->view()->setFrame(contentFrame());
    // The order sets the layers: the page below is added in front, the leaving page is raised over
    // it, and updateBar raises the bar above both.
    view()->addSubview(below->view());
    if (top->view())
        view()->bringSubviewToFront(top->view().get());
    updateBar();
    Rect end = contentFrame();
    end.origin.x += end.size.width;
    std::weak_ptr<ViewController> weakBelow = below;
    View::animate(animated ? 0.3 : 0, [&] {
            if (top->view())
                top->view()->setFrame(end);
        },
        [top, weakBelow, animated](bool) {
            if (top->view())
                top->view()->removeFromSuperview();
            top->viewDidDisappear(animated);
            if (std::shared_ptr<ViewController> shown = weakBelow.lock())
                shown->viewDidAppear(animated);
        });
    return top;
}

std::vector<std::shared_ptr<ViewController>> NavigationController::popToRootViewControllerAnimated(bool animated)
{
    std::vector<std::shared_ptr<ViewController>> taken;
    if (m_Stack.size() < 2)
        return taken;
    // The pages between the root and the top leave without being shown;
    // the top one slides out over the root as a single pop would.
    while (m_Stack.size() > 2)
    {
        // Takes the page just under the top until two are left. For a stack A, B, C, D this
        // collects C and then B.
        std::shared_ptr<ViewController> middle = m_Stack[m_Stack.size() - 2];
        m_Stack.erase(m_Stack.end() - 2);
        middle->m_NavigationController = nullptr;
        if (middle->view())
            middle->view()->removeFromSuperview();
        taken.push_back(std::move(middle));
    }
    if (std::shared_ptr<ViewController> top = popViewControllerAnimated(animated))
        taken.insert(taken.begin(), std::move(top));
    return taken;
}

// This and the three methods below hand the navigation controller's own callbacks to the visible
// page, so that page also learns when a controller is presented over the stack or dismissed from
// it. With an empty stack nothing is passed on.
void NavigationController::viewWillAppear(bool animated)
{
    if (ViewController* top = topViewController())
        top->viewWillAppear(animated);
}

void NavigationController::viewDidAppear(bool animated)
{
    if (ViewController* top = topViewController())
        top->viewDidAppear(animated);
}

void NavigationController::viewWillDisappear(bool animated)
{
    if (ViewController* top = topViewController())
        top->viewWillDisappear(animated);
}

void NavigationController::viewDidDisappear(bool animated)
{
    // The top page is looked up afresh in each callback, so if the stack changed in between, the
    // "did" callback goes to the new top and not to the page that got the "will" one.
    if (ViewController* top = topViewController())
        top->viewDidDisappear(animated);
}
} // namespace plat
