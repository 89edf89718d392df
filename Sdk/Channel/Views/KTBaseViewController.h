// The base of the channel SDK's screens and the navigation controller that
// wraps them: the SDK's background, a back button, a content view that
// subclasses fill, the keyboard-closing root view and the rotation rules the
// channel facade sets (its orientation mask and auto-rotation switch).
// Dismissing a wrapped screen takes the facade's window away so the game's
// own window is key again.
#pragma once

#include "PlatformKit/Views/ViewController.h"

#include <functional>
#include <memory>

class KTNavigationViewController;

// Whether the facade's orientation mask allows the orientation (portrait 1,
// upside down 2, landscape right 3, landscape left 4); only the masks 2, 4,
// 8, 16, 24, 26 and 30 allow any.
bool KTShouldAutorotateToOrientation(unsigned mask, int orientation);

class KTBaseViewController : public plat::ViewController
{
public:
    ~KTBaseViewController() override;

    static std::shared_ptr<KTNavigationViewController> navigationViewControllerWithRoot(std::shared_ptr<plat::ViewController> root);

    void loadView() override;
    void viewDidLoad() override;
    void backButtonTaped();

    bool shouldAutorotate() const override;
    unsigned supportedInterfaceOrientations() const override;
    bool shouldAutorotateToInterfaceOrientation(int orientation) const;

    // The content area, a subview of the root view.
    plat::View* mainView() const { return m_MainView; }

private:
    plat::View* m_MainView = nullptr;
};

class KTNavigationViewController : public plat::NavigationController
{
public:
    using plat::NavigationController::NavigationController;

    bool shouldAutorotate() const override;
    unsigned supportedInterfaceOrientations() const override;
    bool shouldAutorotateToInterfaceOrientation(int orientation) const;
    bool disablesAutomaticKeyboardDismissal() const { return false; }

    // Dismisses the screen, then hides the window that showed it and gives
    // up its key status; on systems before 6.0 the key-window change is
    // posted ("UIWindowDidBecomeKeyNotification"); the completion runs last.
    void dismissViewControllerAnimated(bool animated, std::function<void()> completion) override;
    void dismissModalViewControllerAnimated(bool animated);
};
