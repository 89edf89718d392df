// "关于我们": the SDK's logo, its platform version and a card with the
// operator's service lines.
#pragma once

#include "PlatformKit/Views/Controls.h"
#include "Sdk/AccountCentre/MemberTableItemViewController.h"

#include <memory>

class KTaboutViewController : public MemberTableItemViewController
{
public:
    static constexpr const char* kPlatformVersion = "3.0";

    void viewDidLoad() override;

    plat::ImageView& iconView() const { return *m_Icon; }
    plat::Label& versionView() const { return *m_Version; }
    plat::View& cardView() const { return *m_Card; }

private:
    std::shared_ptr<plat::ImageView> m_Icon;
    std::shared_ptr<plat::Label> m_Version;
    std::shared_ptr<plat::View> m_Card;
};
