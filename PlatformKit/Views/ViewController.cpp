// View controllers: rotation and presentation.
#include "PlatformKit/Views/ViewController.h"

#include "PlatformKit/Views/Screen.h"
#include "PlatformKit/Views/View.h"

namespace plat
{
ViewController::ViewController() = default;
ViewController::~ViewController() = default;

void ViewController::loadViewIfNeeded()
{
    if (m_View)
        return;
    loadView();
    if (!m_View)
        m_View = std::make_shared<View>(Screen::mainScreen().bounds());
    viewDidLoad();
}

void ViewController::loadView() { m_View = std::make_shared<View>(Screen::mainScreen().bounds()); }

void ViewController::dismissViewControllerAnimated(bool, std::function<void()> completion)
{
    if (m_Presenting != nullptr)
        m_Presenting->dismissViewController();
    if (completion)
        completion();
}

void ViewController::setInterfaceOrientation(int orientation)
{
    if (orientation >= kOrientationPortrait && orientation <= kOrientationLandscapeRight)
        m_Orientation = orientation;
}

bool ViewController::rotateTo(int orientation, double duration)
{
    if (orientation < kOrientationPortrait || orientation > kOrientationLandscapeRight)
        return false;
    if (orientation == m_Orientation || !shouldAutorotate() || !(supportedInterfaceOrientations() & OrientationMaskBit(orientation)))
        return false;
    int from = m_Orientation;
    bool swapsAxes = (from >= kOrientationLandscapeLeft) != (orientation >= kOrientationLandscapeLeft);
    willRotateToInterfaceOrientation(orientation, duration);
    if (m_View && swapsAxes)
    {
        Size s = m_View->bounds().size;
        viewWillTransitionToSize(Size{s.height, s.width}, duration);
    }
    m_Orientation = orientation;
    willAnimateRotationToInterfaceOrientation(orientation, duration);
    didRotateFromInterfaceOrientation(from);
    return true;
}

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
    setView(std::make_shared<View>(Screen::mainScreen().bounds()));
    if (root)
        pushViewController(std::move(root), false);
}

NavigationController::~NavigationController()
{
    for (const std::shared_ptr<ViewController>& controller : m_Stack)
        controller->m_NavigationController = nullptr;
}

void NavigationController::show(ViewController& controller)
{
    for (const std::shared_ptr<View>& subview : std::vector<std::shared_ptr<View>>(view()->subviews()))
        subview->removeFromSuperview();
    controller.loadViewIfNeeded();
    controller.view()->setFrame(view()->bounds());
    view()->addSubview(controller.view());
}

void NavigationController::pushViewController(std::shared_ptr<ViewController> controller, bool)
{
    if (!controller || controller->m_NavigationController != nullptr)
        return;
    controller->m_NavigationController = this;
    m_Stack.push_back(std::move(controller));
    show(*m_Stack.back());
}

std::shared_ptr<ViewController> NavigationController::popViewControllerAnimated(bool)
{
    if (m_Stack.size() < 2)
        return nullptr;
    std::shared_ptr<ViewController> top = std::move(m_Stack.back());
    m_Stack.pop_back();
    top->m_NavigationController = nullptr;
    show(*m_Stack.back());
    return top;
}
} // namespace plat
