#include "Sdk/AccountCentre/KTMemberCenterViewController.h"

#include "Sdk/Channel/Core/KTUtil.h"
#include "Sdk/Channel/Core/UserInfomation.h"
#include "Sdk/Channel/Views/KTViews.h"

void KTMemberCenterViewController::viewDidLoad()
{
    MemberTableItemViewController::viewDidLoad();
    navigationItem().title = "用户中心";
    std::shared_ptr<UserInfomation> user = KTUtil::UserInformation();
    std::shared_ptr<plat::Label> name = KTBaseView::labelWithDescription(user ? notNullString(user->nickName) : "");
    name->setFrame(plat::Rect(15, 13, mainView()->bounds().size.width - 30, 20));
    mainView()->addSubview(name);
}
