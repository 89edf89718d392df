// The view hierarchy and orientation requests: root controllers for fixed and
// automatic orientation, the transforms between orientations, and the loading
// indicator.
#include "Tests/Classes/Support/ShellHarness.h"

#include "PlatformKit/Views/ActivityIndicatorView.h"

#include <gtest/gtest.h>

#include <cmath>

using ShellTestSupport::ShellHarness;

TEST(ViewHierarchy, OrientationHelpersMapAndTurn)
{
    struct
    {
        int engine, interface;
    } cases[] = {{0, 1}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 1}, {-3, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(InterfaceOrientationFromEngine(c.engine), c.interface) << c.engine;
    int mask = 0;
    EXPECT_EQ(EngineOrientationFromInterface(4, &mask), 4);
    EXPECT_EQ(mask, 8);
    EXPECT_EQ(EngineOrientationFromInterface(9, &mask), 1);
    EXPECT_EQ(mask, 1);

    EXPECT_TRUE(TransformForOrientation(1).isIdentity());
    const plat::AffineTransform quarter = TransformBetweenOrientations(3, 2); // pi/2 further
    EXPECT_NEAR(quarter.a, 0, 1e-6);
    EXPECT_NEAR(std::fabs(quarter.b), 1, 1e-6);

    plat::ViewController controller; // portrait
    plat::View view(plat::Rect(0, 0, 320, 480));
    GetShellState().osVersion[kOS_8_0] = true;
    OrientView(controller, view, 3);
    // The angles are the single-precision constants, so the sizes are close.
    EXPECT_NEAR(view.bounds().size.width, 480, 1e-3);
    EXPECT_NEAR(view.bounds().size.height, 320, 1e-3);
}

TEST(ViewHierarchy, FixedRequestForcesOnceAndAutoRotationBuildsOneController)
{
    ShellHarness shell;
    ASSERT_TRUE(shell.start());
    NuvraAppController& app = shell.controller();
    plat::ViewController* before = app.rootViewController();
    std::shared_ptr<plat::ViewController> heldBefore = before->shared_from_this();

    // Equal to the content orientation: no change.
    RequestOrientation(app.nuvraView()->contentOrientation());
    shell.tick(1);
    EXPECT_EQ(app.rootViewController(), before);

    RequestOrientation(3);
    shell.tick(1);
    EXPECT_EQ(app.nuvraView()->contentOrientation(), 3);
    EXPECT_EQ(shell.app().statusBarOrientation(), 3);
    plat::ViewController* fixed = app.rootViewController();
    std::shared_ptr<plat::ViewController> heldFixed = fixed->shared_from_this();
    EXPECT_NE(fixed, before);
    shell.tick(1);
    EXPECT_EQ(app.rootViewController(), fixed);

    RequestOrientation(5);
    shell.tick(1);
    plat::ViewController* automatic = app.rootViewController();
    // Held, so a later controller cannot take the same address.
    std::shared_ptr<plat::ViewController> held = automatic->shared_from_this();
    EXPECT_NE(automatic, fixed);
    EXPECT_TRUE(automatic->shouldAutorotate());
    shell.tick(1);
    EXPECT_EQ(app.rootViewController(), automatic);

    // Back to a fixed orientation and auto-rotation again: a new controller.
    RequestOrientation(1);
    shell.tick(1);
    RequestOrientation(5);
    shell.tick(1);
    EXPECT_NE(app.rootViewController(), automatic);

    // Not an orientation: ignored rather than forced every frame.
    plat::ViewController* current = app.rootViewController();
    RequestOrientation(9);
    shell.tick(2);
    EXPECT_EQ(app.rootViewController(), current);
}

TEST(ViewHierarchy, LoadingIndicatorShowsOnceForAStyleAndHidesWithTheGame)
{
    HideActivityIndicator();
    plat::View parent(plat::Rect(0, 0, 100, 60));
    ShowActivityIndicator(&parent, -1);
    EXPECT_EQ(GetActivityIndicator(), nullptr);
    ShowActivityIndicator(&parent, 1);
    plat::ActivityIndicatorView* shown = GetActivityIndicator();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isAnimating());
    EXPECT_EQ(shown->center().x, 50);
    ShowActivityIndicator(&parent, 2);
    EXPECT_EQ(GetActivityIndicator(), shown);
    EXPECT_EQ(shown->style(), 1);
    HideActivityIndicator();
    EXPECT_EQ(GetActivityIndicator(), nullptr);
    EXPECT_TRUE(parent.subviews().empty());
}
