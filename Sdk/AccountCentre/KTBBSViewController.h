// A web page of the signed-in account: its forum, or with
// setIsGameZoneWebView its game zone, in a web view filling the page. Only
// http and https addresses are loaded; the page's title or text is shown
// and no script of it runs.
#pragma once

#include "PlatformKit/Views/Controls.h"
#include "Sdk/AccountCentre/MemberTableItemViewController.h"

#include <memory>

class KTBBSViewController : public MemberTableItemViewController, public plat::WebViewDelegate
{
public:
    ~KTBBSViewController() override;
    void viewDidLoad() override;
    plat::WebView* webView() const { return m_Web.get(); }

    void webViewDidStartLoad(plat::WebView& view) override;
    void webViewDidFinishLoad(plat::WebView& view) override;
    void webViewDidFailLoad(plat::WebView& view, const std::string& error) override;

private:
    std::shared_ptr<plat::WebView> m_Web;
};
