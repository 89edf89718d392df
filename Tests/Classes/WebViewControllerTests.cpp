// The web page and movie controllers on the running shell.
#include "Classes/Nuvra/DisplayManager.h"
#include "Classes/UI/WebViewController.h"
#include "PlatformKit/Views/Window.h"
#include "Tests/Classes/Support/ShellHarness.h"

#include <gtest/gtest.h>

using ShellTestSupport::ShellHarness;

// One controller is followed from load through failure to close, and a second is given an address
// that is not a web page. The views go straight onto the key window, so the shell has to be
// started before load().
TEST(WebViewController, PageOverTheKeyWindowShowsAnEscapedErrorAndCloseResumes)
{
    ShellHarness shell({375, 667}, 2.0);
    ASSERT_TRUE(shell.start());
    // Hidden beforehand so that both changes show: loading the page reveals the bar and closing it
    // hides the bar again.
    shell.app().setStatusBarHidden(true);
    WebViewController page;
    page.load("https://example.org/notice?a=1");
    plat::Window* window = shell.app().keyWindow();
    EXPECT_EQ(page.webView()->superview(), window);
    EXPECT_EQ(page.closeButton()->superview(), window);
    // Fixed frames in points, whatever the screen.
    EXPECT_EQ(page.webView()->frame(), plat::Rect(0, 16, 320, 432));
    // The button starts where the web view ends, 16 + 432 = 448, and the pair stops at 480 even on
    // this 667 point high screen.
    EXPECT_EQ(page.closeButton()->frame(), plat::Rect(0, 448, 320, 32));
    EXPECT_EQ(page.closeButton()->title(), "Close");
    EXPECT_FALSE(shell.app().statusBarHidden());
    EXPECT_EQ(page.webView()->requestedURL(), "https://example.org/notice?a=1");
    // The error page is already up after load(), though the address stays recorded.
    EXPECT_NE(page.webView()->html().find("color='red'>An error occurred:<br>web pages cannot be shown"), std::string::npos);

    // The message is placed inside markup, so its <, >, ' and & must come out as entities or the
    // script element would become part of the page.
    page.webViewDidFailLoad("<script>alert('x')</script> & more");
    EXPECT_EQ(page.webView()->html(), "<html><center><font size=+5 color='red'>An error occurred:<br>"
                                      "&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt; &amp; more</font></center></html>");

    // Closing while the engine runs leaves it running.
    page.closeButton()->sendAction();
    EXPECT_EQ(page.webView()->superview(), nullptr);
    EXPECT_EQ(page.closeButton()->superview(), nullptr);
    EXPECT_TRUE(shell.app().statusBarHidden());
    EXPECT_EQ(shell.engine.pause, 0);

    WebViewController other;
    other.load("file:///etc/passwd");
    // A refused scheme leaves no requested address, unlike the http page above.
    EXPECT_EQ(other.webView()->requestedURL(), "");
    EXPECT_NE(other.webView()->html().find("only http and https"), std::string::npos);
}

TEST(NuvraVideoViewController, RotationsReachTheGameViewAndDisappearingResumes)
{
    // The result is not checked here because an earlier test in the same process may have made the
    // first call; only the repeat is sure to return false.
    NuvraVideoViewController::Initialize(); // runs once per process
    EXPECT_FALSE(NuvraVideoViewController::Initialize());
    ShellHarness shell;
    ASSERT_TRUE(shell.start());
    auto movie = std::make_shared<NuvraVideoViewController>("");
    movie->willRotateToInterfaceOrientation(3, 0);
    // Checked before the did-rotate call, so the will-rotate call alone must have passed on
    // orientation 3.
    EXPECT_EQ(shell.controller().nuvraView()->contentOrientation(), 3);
    movie->didRotateFromInterfaceOrientation(1);
    PlayerSetPausedIOS(1);
    // The engine's pause value is not the argument passed: 1 arrives as 2, and disappearing must
    // bring it back to 0.
    EXPECT_EQ(shell.engine.pause, 2);
    movie->viewDidDisappear(false);
    EXPECT_EQ(shell.engine.pause, 0);
}
