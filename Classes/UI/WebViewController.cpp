// The web page and movie view controllers.
#include "Classes/UI/WebViewController.h"

#include "Classes/Nuvra/DisplayManager.h"
#include "Classes/NuvraAppController.h"
#include "Platform/iOS/PlayerEngine.h"
#include "Platform/iOS/PlayerInterface.h"
#include "PlatformKit/App/Application.h"
#include "PlatformKit/Foundation/Log.h"
#include "PlatformKit/Views/Window.h"

namespace WebViewControllerDetail
{
bool g_VideoControllerInitialized = false;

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
    m_CloseButton = std::make_shared<plat::Button>(plat::Rect(0, 448, 320, 32));
    m_CloseButton->setTitle(plat::ControlState::Normal, "Close");
    m_CloseButton->setBackgroundColor(plat::Color{0, 0, 0, 0});
    m_CloseButton->setAction([this](plat::Button&) { action(); });
}

WebViewController::~WebViewController()
{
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
    // The movie controller rotates under the game's default rotation rules,
    // which the plain controller's policy already is.
    if (WebViewControllerDetail::g_VideoControllerInitialized)
        return false;
    WebViewControllerDetail::g_VideoControllerInitialized = true;
    return true;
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
    if (app->nuvraView() != nullptr)
    {
        app->nuvraView()->layoutSubviews();
        app->nuvraView()->didRotate();
    }
}

void NuvraVideoViewController::viewDidDisappear(bool animated)
{
    plat::ViewController::viewDidDisappear(animated);
    PlayerSetPausedIOS(0);
}
