#include "Sdk/AccountCentre/ChooseVerifyMethodViewController.h"

#include "Sdk/AccountCentre/ChangePwdViewController.h"
#include "Sdk/AccountCentre/VerifyPhoneFirstViewController.h"
#include "Sdk/AccountCentre/VerifyPsdAnswerViewController.h"
#include "Sdk/Channel/Views/KTViews.h"

void ChooseVerifyMethodViewController::viewDidLoad()
{
    AccountSafeTableViewController::viewDidLoad();
    navigationItem().title = "修改密码";
    plat::View& page = *view();
    const double width = page.bounds().size.width;
    std::shared_ptr<plat::Label> prompt = AccountCentre::captionLabel("请选择验证方式：", plat::Rect(13, 20, width - 26, 30));
    page.addSubview(prompt);
    m_Items = {plat::Value("通过密保问题"), plat::Value("通过已绑定的手机号码")};
    std::weak_ptr<ChooseVerifyMethodViewController> self = weakSelf<ChooseVerifyMethodViewController>();
    m_Menu = KTMenuView::menuViewWithItems(m_Items, [self](const plat::Value& item, int row) {
        if (auto s = self.lock())
            s->didSelection(item, row);
    });
    plat::Rect frame = m_Menu->frame();
    m_Menu->setFrame(plat::Rect(10, prompt->frame().maxY() + 10, width - 20, frame.size.height));
    m_Menu->setAutoresizingMask(plat::kFlexibleWidth);
    m_Menu->reloadData();
    page.addSubview(m_Menu);
}

void ChooseVerifyMethodViewController::didSelection(const plat::Value&, int index)
{
    std::shared_ptr<AccountSafeTableViewController> check;
    if (index == 0)
        check = std::make_shared<VerifyPsdAnswerViewController>();
    else if (index == 1)
        check = std::make_shared<VerifyPhoneFirstViewController>();
    else
        return;
    check->setNextViewController(std::make_shared<ChangePwdViewController>());
    if (plat::NavigationController* navigation = navigationController())
        navigation->pushViewController(check, true);
}
