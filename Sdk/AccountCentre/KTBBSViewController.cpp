#include "Sdk/AccountCentre/KTBBSViewController.h"

#include "PlatformKit/Foundation/Log.h"
#include "PlatformKit/Views/ProgressHud.h"
#include "Sdk/Channel/Core/KTUtil.h"
#include "Sdk/Channel/Core/UserInfomation.h"

KTBBSViewController::~KTBBSViewController()
{
    if (m_Web)
        m_Web->setDelegate(nullptr);
}

void KTBBSViewController::viewDidLoad()
{
    MemberTableItemViewController::viewDidLoad();
    m_Web = std::make_shared<plat::WebView>(mainView()->bounds());
    m_Web->setScalesPageToFit(true);
    m_Web->setAutoresizingMask(plat::kFlexibleWidth | plat::kFlexibleHeight);
    m_Web->setDelegate(this);
    mainView()->addSubview(m_Web);
    std::shared_ptr<UserInfomation> user = KTUtil::UserInformation();
    const std::string address = user ? notNullString(isGameZoneWebView() ? user->channelURLString() : user->forumURLString()) : "";
    // The web view refuses any address but http and https (an address from
    // the login reply is outside input).
    m_Web->loadURL(address);
}

void KTBBSViewController::webViewDidStartLoad(plat::WebView&) { KTUtil::messageBox(*view(), "加载中....", 2.0); }

// Only the page's own box goes: a text shown since on the key window stays.
void KTBBSViewController::webViewDidFinishLoad(plat::WebView&) { KTUtil::messageBoxHidden(*view()); }

void KTBBSViewController::webViewDidFailLoad(plat::WebView&, const std::string& error)
{
    plat::Log(plat::LogLevel::Warning, "channel web page: %s", error.c_str());
    webViewDidFinishLoad(*m_Web);
    KTUtil::messageBox("亲，网络不给力，请稍后重试！");
}
