#include "Sdk/AccountCentre/KTaboutViewController.h"

#include "Sdk/Channel/Core/KTUtil.h"
#include "Sdk/Channel/Views/KTViews.h"

namespace
{
// The operator's service lines.
constexpr const char* kServiceLines[] = {"Nuvra游戏  www.nuvra-games.example", "Nuvra网络科技有限公司",
                                         "客服电话：400-000-0000"};
} // namespace

void KTaboutViewController::viewDidLoad()
{
    MemberTableItemViewController::viewDidLoad();
    navigationItem().title = "关于我们";
    plat::View& page = *mainView();
    const double width = page.bounds().size.width;
    const std::optional<KTUtil::Image> logo = KTUtil::imageNamed("ktn_logo_big");
    const plat::Size size = logo ? logo->size : plat::Size{0, 0};
    m_Icon = std::make_shared<plat::ImageView>(plat::Rect((width - size.width) / 2, 48, size.width, size.height));
    m_Icon->setImageName(KTUtil::imageResourceName("ktn_logo_big"));
    m_Icon->setAutoresizingMask(plat::kFlexibleLeftMargin | plat::kFlexibleRightMargin);
    page.addSubview(m_Icon);

    m_Version = std::make_shared<plat::Label>(plat::Rect(0, m_Icon->frame().maxY() + 10, width, 20));
    m_Version->setAlignment(plat::TextAlignment::Center);
    m_Version->setFontSize(14);
    m_Version->setTextColor(KTUtil::colorWithHex("979797"));
    m_Version->setText(std::string("平台版本：V") + kPlatformVersion);
    m_Version->setAutoresizingMask(plat::kFlexibleLeftMargin | plat::kFlexibleRightMargin);
    page.addSubview(m_Version);

    m_Card = std::make_shared<plat::View>(plat::Rect(7, m_Version->frame().maxY() + 8, width - 14, 95));
    m_Card->setAutoresizingMask(plat::kFlexibleWidth);
    page.addSubview(m_Card);
    auto back = std::make_shared<plat::ImageView>(m_Card->bounds());
    back->setImageName(KTUtil::imageResourceName("ktn_list_content_bg"));
    back->setStretchCaps(5, 5);
    back->setAutoresizingMask(plat::kFlexibleWidth);
    m_Card->addSubview(back);
    double y = 10;
    for (const char* line : kServiceLines)
    {
        auto label = std::make_shared<plat::Label>(plat::Rect(16, y, width - 32, 25));
        label->setText(line);
        label->setTextColor(KTUtil::colorWithHex("3E3E3E"));
        label->setFontSize(14);
        m_Card->addSubview(label);
        y += 25;
    }
}
