#include "Sdk/AccountCentre/KTBBSViewController.h"

#include "Sdk/Channel/Core/KTUtil.h"
#include "Sdk/Channel/Core/UserInfomation.h"

void KTBBSViewController::viewDidLoad()
{
    MemberTableItemViewController::viewDidLoad();
    navigationItem().title = m_GameZone ? "游戏专区" : "游戏论坛";
    m_Web = std::make_shared<plat::WebView>(mainView()->bounds());
    m_Web->setAutoresizingMask(plat::kFlexibleWidth | plat::kFlexibleHeight);
    m_Web->setScalesPageToFit(true);
    mainView()->addSubview(m_Web);
    if (std::shared_ptr<UserInfomation> user = KTUtil::UserInformation())
        m_Web->loadURL(notNullString(m_GameZone ? user->channelURLString() : user->forumURLString()));
}
