// A web page of the channel for the signed-in account: its forum, or with
// setIsGameZoneWebView its game zone, in a web view filling the screen.
#pragma once

#include "PlatformKit/Views/Controls.h"
#include "Sdk/AccountCentre/MemberTableItemViewController.h"

#include <memory>

class KTBBSViewController : public MemberTableItemViewController
{
public:
    bool isGameZoneWebView() const { return m_GameZone; }
    void setIsGameZoneWebView(bool on) { m_GameZone = on; }
    void viewDidLoad() override;
    plat::WebView* webView() const { return m_Web.get(); }

private:
    bool m_GameZone = false;
    std::shared_ptr<plat::WebView> m_Web;
};
