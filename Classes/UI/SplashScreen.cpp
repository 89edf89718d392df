// The splash view, its controller and the launch-image naming rule.
#include "Classes/UI/SplashScreen.h"

#include "Classes/NuvraAppController.h"
#include "Classes/ShellState.h"
#include "PlatformKit/App/Device.h"
#include "PlatformKit/Bundle/Bundle.h"
#include "PlatformKit/Views/Screen.h"
#include "PlatformKit/Views/Window.h"

namespace SplashScreenDetail
{
LaunchImageOrientations g_Orientations;
std::shared_ptr<SplashScreen> g_View;
std::shared_ptr<SplashScreenController> g_Controller;

LaunchImageDevice CurrentDevice()
{
    LaunchImageDevice d;
    d.pad = plat::Device::current().userInterfaceIdiom() != plat::UserInterfaceIdiom::Phone;
    const plat::Size size = plat::Screen::mainScreen().bounds().size;
    d.width = size.width;
    d.height = size.height;
    d.scale = plat::Screen::mainScreen().scale();
    d.os7 = IsOSVersionAtLeast(kOS_7_0);
    return d;
}
} // namespace SplashScreenDetail

std::string LaunchImageName(const LaunchImageDevice& device, const LaunchImageOrientations& allowed, int o)
{
    const std::string idiom = device.pad ? "~ipad" : "";
    std::string scale = device.scale > 2 ? "@3x" : device.scale > 1 ? "@2x" : "";
    std::string orientation;
    if (allowed.follows)
    {
        const bool portrait = allowed.portrait || allowed.portraitUpsideDown;
        const bool landscape = allowed.landscapeRight || allowed.landscapeLeft;
        if ((o == 1 || o == 2) && portrait)
            orientation = "-Portrait";
        else if ((o == 3 || o == 4) && landscape)
            orientation = "-Landscape";
        else
            orientation = portrait ? "-Portrait" : "-Landscape";
    }
    std::string version = device.os7 ? "-700" : "";
    std::string height;
    auto either = [&](double points) { return device.width == points || device.height == points; };
    if (!device.pad)
    {
        if (either(736))
        {
            version = "-800";
            height = "-736h";
        }
        else if (either(667))
        {
            version = "-800";
            height = "-667h";
            scale = device.scale > 1 ? "@2x" : "";
        }
        else if (either(568))
            height = "-568h";
    }
    return "LaunchImage" + version + orientation + height + scale + idiom;
}

SplashScreen* SplashScreen::Instance() { return SplashScreenDetail::g_View.get(); }

void SplashScreen::updateOrientation(int orientation)
{
    const std::string name = LaunchImageName(SplashScreenDetail::CurrentDevice(), SplashScreenDetail::g_Orientations, orientation);
    unloadImage();
    // A missing image leaves the view empty; there is no other name to try.
    const std::string path = plat::Bundle::mainBundle().pathForResource(name, "png");
    if (!path.empty())
        setImage(plat::ImageWithContentsOfFile(path));
}

SplashScreenController* SplashScreenController::Instance() { return SplashScreenDetail::g_Controller.get(); }

void SplashScreenController::create(plat::Window& window)
{
    using namespace SplashScreenDetail;
    LaunchImageOrientations& o = g_Orientations;
    o = LaunchImageOrientations{};
    const plat::Value& supported = plat::Bundle::mainBundle().objectForInfoDictionaryKey("UISupportedInterfaceOrientations");
    for (const plat::Value& entry : supported.asArray())
    {
        const std::string& name = entry.asString();
        o.portrait |= name == "UIInterfaceOrientationPortrait";
        o.portraitUpsideDown |= name == "UIInterfaceOrientationPortraitUpsideDown";
        o.landscapeRight |= name == "UIInterfaceOrientationLandscapeRight";
        o.landscapeLeft |= name == "UIInterfaceOrientationLandscapeLeft";
    }
    const LaunchImageDevice device = CurrentDevice();
    o.follows = device.pad || device.width == 736 || device.height == 736;

    g_View = std::make_shared<SplashScreen>(plat::Screen::mainScreen().bounds());
    g_View->setContentScaleFactor(plat::Screen::mainScreen().scale());
    if (o.follows)
        g_View->setAutoresizingMask(18);
    setView(g_View);
    setWantsFullScreenLayout(true);
    window.addSubview(g_View);
    window.setRootViewController(shared_from_this());
    window.bringSubviewToFront(g_View.get());

    const int orientation = EngineOrientationFromInterface(interfaceOrientation());
    g_View->updateOrientation(orientation);
    OrientView(*this, *g_View, o.follows ? orientation : 1);
}

void SplashScreenController::willRotateToInterfaceOrientation(int orientation, double)
{
    if (SplashScreenDetail::g_Orientations.follows && SplashScreenDetail::g_View)
        SplashScreenDetail::g_View->updateOrientation(EngineOrientationFromInterface(orientation));
}

void SplashScreenController::didRotateFromInterfaceOrientation(int)
{
    // A phone splash keeps the portrait image upright whatever the rotation.
    if (!SplashScreenDetail::g_Orientations.follows && SplashScreenDetail::g_View)
        OrientView(*this, *SplashScreenDetail::g_View, 1);
}

unsigned SplashScreenController::supportedInterfaceOrientations() const
{
    const LaunchImageOrientations& o = SplashScreenDetail::g_Orientations;
    return (o.portrait ? 2u : 0u) | (o.portraitUpsideDown ? 4u : 0u) | (o.landscapeRight ? 8u : 0u) | (o.landscapeLeft ? 16u : 0u);
}

const LaunchImageOrientations& GetSplashOrientations() { return SplashScreenDetail::g_Orientations; }

void ShowSplashScreen(plat::Window& window)
{
    SplashScreenDetail::g_Controller = std::make_shared<SplashScreenController>();
    SplashScreenDetail::g_Controller->create(window);
}

void HideSplashScreen()
{
    using namespace SplashScreenDetail;
    if (g_View)
    {
        g_View->removeFromSuperview();
        g_View->unloadImage();
        g_View.reset();
    }
    g_Controller.reset();
}
