// The web page and movie view controllers.
#include "Classes/UI/WebViewController.h"

#include "Classes/Nuvra/DisplayManager.h"
#include "Classes/NuvraAppController.h"
#include "Platform/iOS/PlayerEngine.h"
#include "Platform/iOS/PlayerInterface.h"
#include "PlatformKit/App/Application.h"
#include "Platform/iOS/ScreenManagerIPhone.h"
#include "PlatformKit/Foundation/Log.h"
#include "PlatformKit/Views/GestureRecognizer.h"
#include "PlatformKit/Views/Window.h"

#include <typeinfo>

namespace WebViewControllerDetail
{
// Holds two separate controllers: a page laid over the key window, which ends up showing an error
// text, and the movie controller that links a movie to the game view. For the page, load adds the
// views and both of its outcomes go through webViewDidFailLoad and WebErrorPage; action removes
// the views and lifts the engine's pause. The movie controller passes both halves of a rotation on
// and resumes the player when it disappears. The flag below is set once by Initialize and decides
// which rotation rules apply.
bool g_VideoControllerInitialized = false;

// Works in one pass over the source, so the ampersands it writes are not escaped again: "a<b"
// becomes "a&lt;b", while a literal "&lt;" becomes "&amp;lt;".
std::string EscapeHTML(const std::string& text)
{
    std::string out;
    for (char c : text)
    {
        switch (c)
        {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        default: out += c;
        }
    }
    return out;
}

bool IsWebAddress(const std::string& url)
{
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}
} // namespace WebViewControllerDetail

std::string WebErrorPage(const std::string& description)
{
    return "<html><center><font size=+5 color='red'>An error occurred:<br>" + WebViewControllerDetail::EscapeHTML(description) +
           "</font></center></html>";
}

WebViewController::WebViewController()
{
    // Fixed frames in points whatever the screen: a 16-point strip, the
    // page, the button under it.
    m_WebView = std::make_shared<WebView>(plat::Rect(0, 16, 320, 432));
    m_WebView->setBackgroundColor(plat::Color{1, 1, 1, 1});
    // Starts where the page ends, 16 + 432 = 448, and reaches down to 480.
    m_CloseButton = std::make_shared<plat::Button>(plat::Rect(0, 448, 320, 32));
    m_CloseButton->setTitle(plat::ControlState::Normal, "Close");
    m_CloseButton->setBackgroundColor(plat::Color{0, 0, 0, 0});
    m_CloseButton->setAction([this](plat::Button&) { action(); });
}

WebViewController::~WebViewController()
{
    // The button's action holds a bare pointer to this controller, so both views must leave the
    // window with it.
    m_WebView->removeFromSuperview();
    m_CloseButton->removeFromSuperview();
}

void WebViewController::load(const std::string& url)
{
    plat::Application* app = plat::Application::shared();
    if (app != nullptr && app->keyWindow() != nullptr)
    {
        app->keyWindow()->addSubview(m_WebView);
        app->keyWindow()->addSubview(m_CloseButton);
    }
    if (app != nullptr)
        app->setStatusBarHidden(false);
    // A refused address is not recorded: requestedURL keeps its earlier value.
    if (!WebViewControllerDetail::IsWebAddress(url))
    {
        webViewDidFailLoad("only http and https addresses can be opened");
        return;
    }
    m_WebView->loadRequest(url);
    plat::Log(plat::LogLevel::Info, "web page not shown (no web engine): %s", url.c_str());
    webViewDidFailLoad("web pages cannot be shown on this system");
}

void WebViewController::action()
{
    m_WebView->removeFromSuperview();
    m_CloseButton->removeFromSuperview();
    // The bar is hidden whatever its state was before load showed it.
    if (plat::Application* app = plat::Application::shared())
        app->setStatusBarHidden(true);
    GetPlayerEngine().SetPause(0);
}

void WebViewController::webViewDidFailLoad(const std::string& errorDescription)
{
    m_WebView->loadHTMLString(WebErrorPage(errorDescription));
}

bool NuvraVideoViewController::Initialize()
{
    if (WebViewControllerDetail::g_VideoControllerInitialized)
        return false;
    WebViewControllerDetail::g_VideoControllerInitialized = true;
    return true;
}

// The default rotation rules are the class's once it is set up.
unsigned NuvraVideoViewController::supportedInterfaceOrientations() const
{
    // Initialize has to run before the movie is presented for the game's rules to count;
    // actuallyStartTheMovie calls it before building the controller.
    return WebViewControllerDetail::g_VideoControllerInitialized ? DefaultSupportedInterfaceOrientations()
                                                                 : MoviePlayerViewController::supportedInterfaceOrientations();
}

void NuvraVideoViewController::touchesBegan(const plat::TouchSet& touches, const plat::TouchEvent&)
{
    // Subclasses of the pinch recognizer and every other recognizer stay.
    for (const plat::Touch* touch : touches)
        for (plat::GestureRecognizer* recognizer : touch->gestureRecognizers())
            if (recognizer->enabled() && typeid(*recognizer) == typeid(plat::PinchGestureRecognizer))
                recognizer->setEnabled(false);
}

void NuvraVideoViewController::willRotateToInterfaceOrientation(int orientation, double)
{
    NuvraAppController* app = GetAppController();
    if (app != nullptr && app->nuvraView() != nullptr)
        app->nuvraView()->willRotateTo(EngineOrientationFromInterface(orientation));
}

void NuvraVideoViewController::didRotateFromInterfaceOrientation(int)
{
    NuvraAppController* app = GetAppController();
    if (app == nullptr)
        return;
    // The root view is laid out first, so the game view hears of the finished rotation with its
    // parent already arranged.
    if (app->rootView() != nullptr)
        app->rootView()->layoutSubviews();
    if (app->nuvraView() != nullptr)
        app->nuvraView()->didRotate();
}

void NuvraVideoViewController::viewDidDisappear(bool animated)
{
    plat::ViewController::viewDidDisappear(animated);
    // MoviePlayerContext::finish relies on this: when it dismisses a controller it does not resume
    // the player itself, so without this call the game would stay paused.
    PlayerSetPausedIOS(0);
}
