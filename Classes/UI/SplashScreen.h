// The splash: from the moment the window is built until the game view is
// first shown, the window is covered by a view showing the bundle's launch
// image for this device. The image is chosen by name from the idiom, the
// main screen's size in points and scale, the system version and, where the
// splash follows the interface orientation (a pad, or a phone 736 points
// high or wide), the orientation. Main thread only.
#pragma once

#include "PlatformKit/Views/Controls.h"
#include "PlatformKit/Views/ViewController.h"

#include <string>

namespace plat
{
class Window;
}

struct LaunchImageDevice
{
    bool pad = false;
    double width = 0, height = 0; // main screen bounds in points
    double scale = 1;
    bool os7 = true; // system 7.0 or later
};

struct LaunchImageOrientations
{
    bool follows = false;
    bool portrait = false, portraitUpsideDown = false, landscapeRight = false, landscapeLeft = false;
};

// "LaunchImage" with the version, orientation, height, scale and idiom parts
// for engine orientation `orientation` (1-4).
std::string LaunchImageName(const LaunchImageDevice& device, const LaunchImageOrientations& allowed, int orientation);

class SplashScreen : public plat::ImageView
{
public:
    using plat::ImageView::ImageView;
    static SplashScreen* Instance();

    void unloadImage() { setImage(nullptr); }
    // Loads the launch image for the orientation; none when the bundle has
    // no such PNG.
    void updateOrientation(int orientation);
};

class SplashScreenController : public plat::ViewController
{
public:
    static SplashScreenController* Instance();

    void create(plat::Window& window);
    void willRotateToInterfaceOrientation(int orientation, double duration) override;
    void didRotateFromInterfaceOrientation(int from) override;
    bool shouldAutorotate() const override { return true; }
    // Empty when the information property list allows no orientation.
    unsigned supportedInterfaceOrientations() const override;
};

const LaunchImageOrientations& GetSplashOrientations();

void ShowSplashScreen(plat::Window& window);
void HideSplashScreen();
