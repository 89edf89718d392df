// View controllers: rotation and presentation.
#include "PlatformKit/Views/ViewController.h"

#include "PlatformKit/Views/View.h"

namespace plat
{
ViewController::ViewController() = default;
ViewController::~ViewController() = default;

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
    presented->viewWillDisappear(false);
    viewWillAppear(false);
    if (presented->view())
        presented->view()->removeFromSuperview();
    presented->viewDidDisappear(false);
    viewDidAppear(false);
}
} // namespace plat
