// The assistive menu: a clear full-screen view with the menu plate in the
// middle, the user-centre button at its centre and a ring of bubbles that
// pop out one after the other. A bubble passes its item code to the menu
// handler; a tap outside the plate closes the menu.
#pragma once

#include "PlatformKit/Views/Controls.h"
#include "Sdk/Channel/Views/KTBaseViewController.h"

#include <functional>
#include <memory>
#include <vector>

class KTAssistiveTouchMenuViewController : public KTBaseViewController
{
public:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

    void show();
    void onGestureRecognizer();
    void onBubbleButton(int code);

    void setDismissCompletion(std::function<void()> completion) { m_Dismiss = std::move(completion); }
    void setOnMenuItem(std::function<void(int)> handler) { m_OnItem = std::move(handler); }
    bool isAnimating() const { return m_Animating; }
    double radiusX() const { return m_RadiusX; }
    double radiusY() const { return m_RadiusY; }
    double bubbleRadius() const { return m_BubbleRadius; }
    plat::ImageView& backgroundView() const { return *m_Background; }
    const std::vector<std::shared_ptr<plat::Button>>& bubbleArray() const { return m_Bubbles; }
    plat::Button& userCentreButton() const { return *m_Centre; }

    // Where ring bubble i of n ends, in the plate's coordinates.
    static plat::Point ringPoint(int i, int n, double radiusX, double radiusY, double bubbleRadius);

private:
    std::shared_ptr<plat::Button> buttonWithIcon(const char* icon, const char* title, int code);

    std::shared_ptr<plat::ImageView> m_Background;
    std::shared_ptr<plat::Button> m_Centre;
    std::vector<std::shared_ptr<plat::Button>> m_Bubbles;
    bool m_Animating = false;
    double m_RadiusX = 0, m_RadiusY = 0, m_BubbleRadius = 40;
    std::function<void()> m_Dismiss;
    std::function<void(int)> m_OnItem;
};
