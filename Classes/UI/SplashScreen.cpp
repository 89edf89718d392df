// The splash view, its controller and the launch-image naming rule.
#include "Classes/UI/SplashScreen.h"

#include "Classes/Nuvra/GlesHelper.h"
#include "Classes/NuvraAppController.h"
#include "Classes/ShellState.h"
#include "PlatformKit/App/Device.h"
#include "PlatformKit/Bundle/Bundle.h"
#include "PlatformKit/Views/Screen.h"
#include "PlatformKit/GL/GLBackend.h"
#include "PlatformKit/GL/GLContext.h"
#include "PlatformKit/Views/Window.h"

#include <GLES3/gl3.h>

namespace SplashScreenDetail
{
// Covers the window with a launch image picked by name until HideSplashScreen takes it away.
// ShowSplashScreen stores the controller and calls create, which reads the allowed orientations,
// builds the view and loads the first image; the rotation callbacks then reload the image or set
// it upright again. The three globals here are the shared state: g_Orientations must be filled
// before updateOrientation or supportedInterfaceOrientations gives a useful answer, and it keeps
// its values after hiding, which resets only the two pointers.
LaunchImageOrientations g_Orientations;
std::shared_ptr<SplashScreen> g_View;
std::shared_ptr<SplashScreenController> g_Controller;

// Read afresh on each call, so a changed screen is noticed. Any idiom other than Phone counts as a
// pad.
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

// Shows the image on a screen that is looked at (a window), before any
// display has a GL context: a context of its own draws the image over a
// renderbuffer of the main screen's size in pixels and presents it. The
// window keeps showing it until the game's first frame is presented.
void DrawOnScreen(const plat::Image& image)
{
    if (!image || image->width <= 0 || image->height <= 0 || !plat::GLBackend::active().showsFrames())
        return;
    const plat::Size points = plat::Screen::mainScreen().bounds().size;
    const double scale = plat::Screen::mainScreen().scale();
    // Points become pixels, with fractions cut off: 375 x 667 points at scale 2 gives 750 x 1334.
    const int width = static_cast<int>(points.width * scale), height = static_cast<int>(points.height * scale);
    if (width <= 0 || height <= 0)
        return;
    // Kept so that the caller's context, or none, is current again once the block below has
    // dropped its reference to the temporary one.
    plat::GLContext* previous = plat::GLContext::current();
    {
        std::shared_ptr<plat::GLContext> context = plat::GLContext::createBest();
        if (!context || !plat::GLContext::setCurrent(context.get()))
            return;
        GLuint texture = 0, renderbuffer = 0, framebuffer = 0;
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        // GL reads width * height * 4 bytes from rgba, so the buffer must hold at least that many;
        // a 2 x 3 image needs 24.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image->width, image->height, 0, GL_RGBA, GL_UNSIGNED_BYTE, image->rgba.data());
        // Only level 0 is uploaded. The default minifying filter expects mipmaps and would leave
        // the texture incomplete, so a filter without them has to be set.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        // Clamping keeps linear filtering from blending one edge of the stretched image with the
        // opposite one.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glGenRenderbuffers(1, &renderbuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, renderbuffer);
        // An incomplete framebuffer skips the drawing only; the objects below are still released.
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE)
        {
            context->drawTextureInRect(texture, framebuffer, 0, 0, width, height, true);
            context->presentRenderbuffer();
        }
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glBindRenderbuffer(GL_RENDERBUFFER, 0);
        // The names belong to the temporary context, so they are deleted while it is still
        // current.
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteRenderbuffers(1, &renderbuffer);
        glDeleteTextures(1, &texture);
        CheckGLESError(__FILE__, __LINE__);
    }
    plat::GLContext::setCurrent(previous);
}
} // namespace SplashScreenDetail

// A 375 x 667 phone at scale 2 gives "LaunchImage-800-667h@2x"; a pad at scale 2 on system 7, with
// landscape allowed and o = 3, gives "LaunchImage-700-Landscape@2x~ipad".
std::string LaunchImageName(const LaunchImageDevice& device, const LaunchImageOrientations& allowed, int o)
{
    const std::string idiom = device.pad ? "~ipad" : "";
    std::string scale = device.scale > 2 ? "@3x" : device.scale > 1 ? "@2x" : "";
    std::string orientation;
    if (allowed.follows)
    {
        const bool portrait = allowed.portrait || allowed.portraitUpsideDown;
        const bool landscape = allowed.landscapeRight || allowed.landscapeLeft;
        // An orientation that is not allowed falls back to an allowed one, portrait first: o = 1
        // with only landscape allowed gives "-Landscape". With nothing allowed the result is
        // "-Landscape" too.
        if ((o == 1 || o == 2) && portrait)
            orientation = "-Portrait";
        else if ((o == 3 || o == 4) && landscape)
            orientation = "-Landscape";
        else
            orientation = portrait ? "-Portrait" : "-Landscape";
    }
    std::string version = device.os7 ? "-700" : "";
    std::string height;
    // Either side may match, so the phone is recognised whichever way its bounds are reported. The
    // match is exact.
    auto either = [&](double points) { return device.width == points || device.height == points; };
    if (!device.pad)
    {
        if (either(736))
        {
            // Replaces the system part chosen above, whatever os7 says; the 568 case below keeps
            // it.
            version = "-800";
            height = "-736h";
        }
        else if (either(667))
        {
            version = "-800";
            height = "-667h";
            // This size has no "@3x" name: scale 3, which gave "@3x" above, becomes "@2x" here.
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
    // The old image goes first, so a failed lookup cannot leave the picture of the previous
    // orientation on view.
    unloadImage();
    // A missing image leaves the view empty; there is no other name to try.
    const std::string path = plat::Bundle::mainBundle().pathForResource(name, "png");
    if (!path.empty())
        setImage(plat::ImageWithContentsOfFile(path));
    // Outside a window there is nothing to look at, so the image is only stored. create therefore
    // adds the view to the window before its first call here.
    if (window() != nullptr)
        SplashScreenDetail::DrawOnScreen(image());
}

SplashScreenController* SplashScreenController::Instance() { return SplashScreenDetail::g_Controller.get(); }

void SplashScreenController::create(plat::Window& window)
{
    using namespace SplashScreenDetail;
    LaunchImageOrientations& o = g_Orientations;
    // The flags are gathered with |= below, so they must start from false or an earlier create
    // would leak into this one.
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
    // Must be settled before updateOrientation, since it decides whether the name gets an
    // orientation part.
    o.follows = device.pad || device.width == 736 || device.height == 736;

    g_View = std::make_shared<SplashScreen>(plat::Screen::mainScreen().bounds());
    g_View->setContentScaleFactor(plat::Screen::mainScreen().scale());
    g_View->setDrawsOwnContent(true);
    if (o.follows)
        g_View->setAutoresizingMask(18);
    setView(g_View);
    setWantsFullScreenLayout(true);
    window.addSubview(g_View);
    // shared_from_this needs an owner, which is why ShowSplashScreen puts the controller in
    // g_Controller before calling create.
    window.setRootViewController(shared_from_this());
    window.bringSubviewToFront(g_View.get());

    const int orientation = EngineOrientationFromInterface(interfaceOrientation());
    g_View->updateOrientation(orientation);
    // A splash that does not follow the interface is laid out for orientation 1 even when the app
    // starts in landscape.
    OrientView(*this, *g_View, o.follows ? orientation : 1);
}

void SplashScreenController::willRotateToInterfaceOrientation(int orientation, double)
{
    // Runs before the rotation, so the image for the new orientation is already in place when the
    // view turns.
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
    // One bit for each allowed orientation: portrait with landscape right gives 2 | 8 = 10.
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
        // Drops the image at once, even if something else still holds the view. A second call
        // finds both pointers null and does nothing.
        g_View->unloadImage();
        g_View.reset();
    }
    g_Controller.reset();
}
