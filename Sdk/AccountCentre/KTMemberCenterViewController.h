// The member centre: the signed-in account's home. A head card with the
// avatar and the nickname, the menu of the account's pages (account
// safety, messages, the forum when the account has one, about) and the
// switch-account button. It asks for the account information on load and
// whenever an account-safety page has changed a setting; portrait and
// landscape have their own layouts, an iPad always the portrait one.
#pragma once

#include "PlatformKit/Foundation/Value.h"
#include "PlatformKit/Notifications/NotificationCenter.h"
#include "PlatformKit/Views/Controls.h"
#include "PlatformKit/Views/ViewController.h"

#include <memory>
#include <vector>

class KTImageView;
class KTMenuView;

class KTMemberCenterViewController : public plat::ViewController
{
public:
    ~KTMemberCenterViewController() override;

    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void willRotateToInterfaceOrientation(int orientation, double duration) override;
    unsigned supportedInterfaceOrientations() const override { return 30; }
    bool shouldAutorotate() const override { return true; }

    // The menu items for a user with or without a forum address.
    static std::vector<plat::Value> menuItems(bool withForum);

    void UpdatePageviewOrientation(int orientation);
    void setPortraitView();
    void setLandscapeView();
    void requestUserData();
    void getMemberInfoResponse(const plat::Notification& notification);
    void startPushSettingView(int settingType);
    void goback();
    void OtherAccountLogin();

    const std::vector<plat::Value>& infoitems() const { return m_Items; }
    plat::ImageView& memberInfoview() const { return *m_Card; }
    plat::Button& backBtn() const { return *m_Back; }
    plat::ImageView& headlogorect() const { return *m_Frame; }
    KTImageView& accountlogo() const { return *m_Avatar; }
    plat::Label& accountname() const { return *m_Name; }
    // The menu: one section of the first two items, one of the rest.
    plat::View& tableview() const { return *m_Table; }
    KTMenuView& section(int index) const { return *m_Sections[static_cast<size_t>(index)]; }
    plat::Button& changeAccountbtn() const { return *m_Switch; }
    // How often the account information was asked for.
    int requests() const { return m_Requests; }

private:
    std::shared_ptr<plat::ImageView> MemberInfoLoad();
    void buildTable();

    std::vector<plat::Value> m_Items;
    std::shared_ptr<plat::ImageView> m_Card;
    std::shared_ptr<plat::Button> m_Back;
    std::shared_ptr<plat::ImageView> m_Frame;
    std::shared_ptr<KTImageView> m_Avatar;
    std::shared_ptr<plat::Label> m_Name;
    std::shared_ptr<plat::ColoredView> m_Table;
    std::vector<std::shared_ptr<KTMenuView>> m_Sections;
    std::shared_ptr<plat::Button> m_Switch;
    int m_Requests = 0;
};
