#include "Sdk/AccountCentre/AccountSafeViewController.h"

#include "Sdk/AccountCentre/BindPhoneViewController.h"
#include "Sdk/AccountCentre/ChangePwdViewController.h"
#include "Sdk/AccountCentre/ChooseVerifyMethodViewController.h"
#include "Sdk/AccountCentre/SettingPwdAnswerViewController.h"
#include "Sdk/AccountCentre/VerifyLogoPswViewController.h"
#include "Sdk/AccountCentre/VerifyPhoneFirstViewController.h"
#include "Sdk/AccountCentre/VerifyPsdAnswerViewController.h"
#include "Sdk/Channel/Core/KTUtil.h"
#include "Sdk/Channel/Views/KTViews.h"

namespace
{
plat::Value Item(const std::string& title, int type);
} // namespace

void AccountSafeViewController::readSafety(bool& boundPhone, bool& hasQuestion)
{
    const plat::Value& info = KTUtil::getMemberCenterInfomation();
    const plat::Value& bound = info["bind_mobile"];
    boundPhone = bound.kind() == plat::Value::Kind::String ? (bound.asString() == "1" || bound.asString() == "true")
                                                           : bound.asInteger() != 0 || bound.asBool();
    hasQuestion = !notNullString(info["pwd_question"]).empty();
}

namespace
{

plat::Value Item(const std::string& title, int type)
{
    plat::Value item;
    item.set("title", title);
    item.set("settingtype", static_cast<int64_t>(type));
    return item;
}

template <class Check, class Setting>
std::shared_ptr<AccountSafeTableViewController> Chain()
{
    auto check = std::make_shared<Check>();
    check->setNextViewController(std::make_shared<Setting>());
    return check;
}
} // namespace

void AccountSafeViewController::viewDidLoad()
{
    MemberTableItemViewController::viewDidLoad();
    navigationItem().title = "帐号安全";
    bool boundPhone = false, hasQuestion = false;
    readSafety(boundPhone, hasQuestion);
    m_Items = {Item("修改登录密码", 1), Item(boundPhone ? "换绑手机号码" : "绑定手机号码", 2),
               Item(hasQuestion ? "更换密保" : "设置密保", 3)};
    std::weak_ptr<plat::ViewController> self = weak_from_this();
    m_Menu = KTMenuView::menuViewWithItems(m_Items, [self](const plat::Value& item, int row) {
        if (auto s = self.lock())
            static_cast<AccountSafeViewController&>(*s).didSelection(item, row);
    });
    plat::View& page = *mainView();
    m_Menu->setFrame(plat::Rect(10, 10, page.bounds().size.width - 20, m_Menu->frame().size.height));
    m_Menu->setAutoresizingMask(plat::kFlexibleWidth);
    m_Menu->reloadData();
    page.addSubview(m_Menu);
}

std::shared_ptr<AccountSafeTableViewController> AccountSafeViewController::chainFor(int settingType, bool P, bool Q)
{
    switch (settingType)
    {
    case 1:
        if (P && Q)
            return std::make_shared<ChooseVerifyMethodViewController>();
        if (P)
            return Chain<VerifyPhoneFirstViewController, ChangePwdViewController>();
        if (Q)
            return Chain<VerifyPsdAnswerViewController, ChangePwdViewController>();
        return std::make_shared<ChangePwdViewController>();
    case 2:
        if (Q)
            return Chain<VerifyPsdAnswerViewController, BindPhoneViewController>();
        if (P)
            return Chain<VerifyPhoneFirstViewController, BindPhoneViewController>();
        return Chain<VerifyLogoPswViewController, BindPhoneViewController>();
    case 3:
        if (P)
            return Chain<VerifyPhoneFirstViewController, SettingPwdAnswerViewController>();
        if (Q)
            return Chain<VerifyPsdAnswerViewController, SettingPwdAnswerViewController>();
        return Chain<VerifyLogoPswViewController, SettingPwdAnswerViewController>();
    default: return nullptr;
    }
}

void AccountSafeViewController::didSelection(const plat::Value&, int index)
{
    if (index < 0 || index >= static_cast<int>(m_Items.size()))
        return;
    bool boundPhone = false, hasQuestion = false;
    readSafety(boundPhone, hasQuestion);
    std::shared_ptr<AccountSafeTableViewController> first =
        chainFor(static_cast<int>(m_Items[static_cast<size_t>(index)]["settingtype"].asInteger()), boundPhone, hasQuestion);
    if (first && navigationController())
        navigationController()->pushViewController(first, true);
}
