// Views: frames under transforms, point conversion, the subview tree and
// the hit test that picks the view a touch goes to.
#include "PlatformKit/Views/View.h"
#include "PlatformKit/Views/Window.h"

#include <gtest/gtest.h>

#include <numbers>

namespace ViewTests
{
void ExpectPoint(plat::Point p, double x, double y)
{
    EXPECT_NEAR(p.x, x, 1e-9);
    EXPECT_NEAR(p.y, y, 1e-9);
}

// window 320x480
//   back  (0,0 200x200)
//     inner (50,50 50x50)
//   front (100,100 100x100), overlapping back's lower right quarter
//   rotated (centre 250,400, 40x80, turned a quarter)
struct Tree
{
    std::shared_ptr<plat::Window> window = std::make_shared<plat::Window>(plat::Rect(0, 0, 320, 480));
    std::shared_ptr<plat::View> back = std::make_shared<plat::View>(plat::Rect(0, 0, 200, 200));
    std::shared_ptr<plat::View> inner = std::make_shared<plat::View>(plat::Rect(50, 50, 50, 50));
    std::shared_ptr<plat::View> front = std::make_shared<plat::View>(plat::Rect(100, 100, 100, 100));
    std::shared_ptr<plat::View> rotated = std::make_shared<plat::View>(plat::Rect(230, 360, 40, 80));
    Tree()
    {
        window->addSubview(back);
        back->addSubview(inner);
        window->addSubview(front);
        window->addSubview(rotated);
        rotated->setTransform(plat::AffineTransform::rotation(std::numbers::pi / 2));
    }
};
} // namespace ViewTests

TEST(View, FrameOfATransformedViewIsTheBoundingBox)
{
    ViewTests::Tree t;
    plat::Rect f = t.rotated->frame();
    EXPECT_NEAR(f.origin.x, 210, 1e-9);
    EXPECT_NEAR(f.origin.y, 380, 1e-9);
    EXPECT_NEAR(f.size.width, 80, 1e-9);
    EXPECT_NEAR(f.size.height, 40, 1e-9);
    EXPECT_EQ(t.rotated->bounds().size, (plat::Size{40, 80}));
}

TEST(View, ConvertsPointsThroughOffsetsAndTransforms)
{
    ViewTests::Tree t;
    ViewTests::ExpectPoint(t.inner->convertPointToView({5, 5}, nullptr), 55, 55);
    ViewTests::ExpectPoint(t.inner->convertPointToView({5, 5}, t.front.get()), -45, -45);
    ViewTests::ExpectPoint(t.front->convertPointFromView({55, 55}, t.inner.get()), 5, 5);
    // The rotated view's local (0,0) corner is its top-left before turning;
    // a quarter turn clockwise (y down) puts it at the frame's top right.
    ViewTests::ExpectPoint(t.rotated->convertPointToView({0, 0}, nullptr), 290, 380);
    ViewTests::ExpectPoint(t.rotated->convertPointFromView({290, 380}, nullptr), 0, 0);
    // Bounds origin shifts the content.
    t.back->setBounds(plat::Rect(10, 20, 200, 200));
    ViewTests::ExpectPoint(t.back->convertPointToView({10, 20}, nullptr), 0, 0);
}

TEST(View, HitTestFindsTheFrontmostDeepestEligibleView)
{
    ViewTests::Tree t;
    plat::Window& w = *t.window;
    EXPECT_EQ(w.hitTest({60, 60}), t.inner.get());
    EXPECT_EQ(w.hitTest({10, 10}), t.back.get());
    EXPECT_EQ(w.hitTest({150, 150}), t.front.get()); // front covers back there
    EXPECT_EQ(w.hitTest({300, 470}), &w);
    EXPECT_EQ(w.hitTest({-1, 10}), nullptr);
    EXPECT_EQ(w.hitTest({320, 10}), nullptr); // the far edge is outside
    // Inside the rotated frame but only after the turn: (280,390) lies in the
    // turned 80x40 box, (245,365) in the untransformed 40x80 one only.
    EXPECT_EQ(w.hitTest({280, 390}), t.rotated.get());
    EXPECT_EQ(w.hitTest({245, 365}), &w);

    t.front->setHidden(true);
    EXPECT_EQ(w.hitTest({150, 150}), t.back.get());
    t.inner->setUserInteractionEnabled(false);
    EXPECT_EQ(w.hitTest({60, 60}), t.back.get());
    t.back->setAlpha(0.005);
    EXPECT_EQ(w.hitTest({60, 60}), &w);
    t.back->setAlpha(1);
    w.bringSubviewToFront(t.back.get());
    t.front->setHidden(false);
    EXPECT_EQ(w.hitTest({150, 150}), t.back.get());
    // A subview outside its superview's bounds is not reached.
    auto stray = std::make_shared<plat::View>(plat::Rect(250, 0, 10, 10));
    t.inner->setUserInteractionEnabled(true);
    t.inner->addSubview(stray);
    EXPECT_EQ(w.hitTest({305, 55}), &w);
}

TEST(View, SubviewTreeMovesViewsAndRefusesCycles)
{
    ViewTests::Tree t;
    EXPECT_FALSE(t.inner->addSubview(t.back)); // back is inner's ancestor
    EXPECT_FALSE(t.back->addSubview(t.back));
    EXPECT_TRUE(t.front->addSubview(t.inner)); // moves
    EXPECT_EQ(t.inner->superview(), t.front.get());
    EXPECT_TRUE(t.back->subviews().empty());
    EXPECT_EQ(t.inner->window(), t.window.get());
    t.front->removeFromSuperview();
    EXPECT_EQ(t.inner->window(), nullptr);
    EXPECT_TRUE(t.inner->isDescendantOf(t.front.get()));
}
