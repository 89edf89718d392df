// A full-window web page with a Close button over the key window, which
// resumes the engine when closed; and the movie player's controller, which
// keeps the game view informed of rotations and resumes the player when the
// movie goes. This system has no web engine: the page shows no site, only
// the error page saying so (its text escaped for HTML). Main thread only.
#pragma once

#include "Classes/Video/MoviePlayerController.h"
#include "PlatformKit/Views/Controls.h"
#include "PlatformKit/Views/ViewController.h"

#include <memory>
#include <string>

// The page's view: what it would load, and the HTML it shows.
class WebView : public plat::ColoredView
{
public:
    using plat::ColoredView::ColoredView;
    void loadRequest(const std::string& url) { m_RequestedURL = url; }
    void loadHTMLString(std::string html) { m_HTML = std::move(html); }
    const std::string& requestedURL() const { return m_RequestedURL; }
    const std::string& html() const { return m_HTML; }

private:
    std::string m_RequestedURL;
    std::string m_HTML;
};

class WebViewController : public plat::ViewController
{
public:
    WebViewController();
    ~WebViewController() override;

    // Shows the page and its button over the key window and the status bar;
    // only http and https addresses are taken.
    void load(const std::string& url);
    // The Close button.
    void action();
    void webViewDidFailLoad(const std::string& errorDescription);

    WebView* webView() const { return m_WebView.get(); }
    plat::Button* closeButton() const { return m_CloseButton.get(); }

private:
    std::shared_ptr<WebView> m_WebView;
    std::shared_ptr<plat::Button> m_CloseButton;
};

// The error page for a description, escaped for HTML.
std::string WebErrorPage(const std::string& description);

// The movie player's controller that the full-screen movie service
// presents: it rotates under the game's default rules once its class set-up
// has run, and keeps the movie from being zoomed with a pinch.
class NuvraVideoViewController : public MoviePlayerViewController
{
public:
    using MoviePlayerViewController::MoviePlayerViewController;

    // The one-time class set-up; later calls do nothing. Answers whether
    // this call ran it.
    static bool Initialize();

    unsigned supportedInterfaceOrientations() const override;
    void willRotateToInterfaceOrientation(int orientation, double duration) override;
    void didRotateFromInterfaceOrientation(int from) override;
    // Disables the pinch recognizers (exactly that class) of the touches.
    void touchesBegan(const plat::TouchSet& touches, const plat::TouchEvent& event) override;
    void viewDidDisappear(bool animated) override;
};
