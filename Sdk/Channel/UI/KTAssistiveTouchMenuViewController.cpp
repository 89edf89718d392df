// The assistive menu.
#include "Sdk/Channel/UI/KTAssistiveTouchMenuViewController.h"

#include "PlatformKit/App/Device.h"
#include "PlatformKit/RunLoop/RunLoop.h"
#include "Sdk/Channel/Core/KTUtil.h"
#include "Sdk/Channel/Core/UserInfomation.h"

#include <cmath>
#include <numbers>

namespace
{

struct Item
{
    int code;
    const char* icon;
    const char* title;
};
constexpr Item kCentre{4, "ktn_personal_ic.png", "用户中心"};
constexpr Item kRing[] = {{0, "ktn_bbs_ic.png", "游戏论坛"}, {2, "ktn_message_ic.png", "消息中心"}, {3, "ktn_game_ic.png", "游戏专区"}};
} // namespace

plat::Point KTAssistiveTouchMenuViewController::ringPoint(int i, int n, double radiusX, double radiusY, double bubbleRadius)
{
    const double r = radiusX - bubbleRadius;
    const int step = 360 / n;
    const double start = 180 - (180 - step) * 0.5;
    const double a = (start + i * step) * std::numbers::pi / 180;
    double x = radiusX + r * std::cos(a), y = radiusY + r * std::sin(a);
    y += (i == 0 || i == 3) ? -20 : 15;
    x += (i == 0 || i == 1) ? -10 : 10;
    return {x, y};
}

void KTAssistiveTouchMenuViewController::viewDidLoad()
{
    KTBaseViewController::viewDidLoad();
    auto* root = static_cast<plat::ColoredView*>(view().get());
    root->setBackgroundPatternImage("");
    root->setBackgroundColor(plat::kClearColor);
    std::weak_ptr<KTAssistiveTouchMenuViewController> self =
        std::static_pointer_cast<KTAssistiveTouchMenuViewController>(shared_from_this());
    auto outside = std::make_shared<plat::Button>(root->bounds());
    outside->setAutoresizingMask(plat::kFlexibleWidth | plat::kFlexibleHeight);
    outside->setAction([self](plat::Button&) {
        if (auto s = self.lock())
            s->onGestureRecognizer();
    });
    root->addSubview(outside);
    m_Background = std::make_shared<plat::ImageView>();
    const std::optional<KTUtil::Image> plate = KTUtil::imageNamed("ktn_float_bot_bg.png");
    const plat::Size size = plate ? plate->size : plat::Size{240, 240};
    m_Background->setImageName(plate ? plate->name : std::string());
    m_Background->setFrame(plat::Rect(0, 0, size.width, size.height));
    m_Background->setCenter(root->bounds().center());
    m_Background->setAutoresizingMask(plat::kFlexibleLeftMargin | plat::kFlexibleRightMargin | plat::kFlexibleTopMargin |
                                      plat::kFlexibleBottomMargin);
    root->addSubview(m_Background);
    m_BubbleRadius = 40;
    m_RadiusX = size.width / 2;
    m_RadiusY = size.height / 2;
    m_Centre = buttonWithIcon(kCentre.icon, kCentre.title, kCentre.code);
    m_Centre->setCenter(plat::Point{m_RadiusX, m_RadiusY});
    m_Background->addSubview(m_Centre);
}

void KTAssistiveTouchMenuViewController::viewDidAppear(bool) { show(); }

std::shared_ptr<plat::Button> KTAssistiveTouchMenuViewController::buttonWithIcon(const char* icon, const char* title, int code)
{
    auto button = std::make_shared<plat::Button>(plat::Rect(0, 0, 2 * m_BubbleRadius, 2 * m_BubbleRadius));
    button->setTitleColor(plat::ControlState::Normal, plat::Color{175 / 255.0, 206 / 255.0, 216 / 255.0, 1});
    std::shared_ptr<UserInfomation> user = KTUtil::UserInformation();
    const std::string name = title;
    if ((name == "游戏论坛" && (!user || notNullString(user->forumURLString()).empty())) ||
        (name == "游戏专区" && (!user || notNullString(user->channelURLString()).empty())))
    {
        button->setEnabled(false);
        button->setTitleColor(plat::ControlState::Normal, plat::kGrayColor);
    }
    button->setTitle(plat::ControlState::Normal, title);
    button->setImageName(plat::ControlState::Normal, KTUtil::imageResourceName(icon));
    button->setTitleFont(12);
    // The icon above the title: the title moves down under it, the icon up
    // and over the title's width.
    const double titleWidth = plat::MeasureTextWidth(title, 12);
    const std::optional<KTUtil::Image> picture = KTUtil::imageNamed(icon);
    const double imageWidth = picture ? picture->size.width : 0;
    const bool before7 = !plat::Device::current().systemVersionAtLeast("7.0");
    button->setImageEdgeInsets({0, before7 ? titleWidth + 8.1 : titleWidth - 5, 15, 0});
    button->setTitleEdgeInsets({button->bounds().size.height - 35, -imageWidth, 0, 0});
    button->setTag(code);
    std::weak_ptr<KTAssistiveTouchMenuViewController> self =
        std::static_pointer_cast<KTAssistiveTouchMenuViewController>(shared_from_this());
    button->setAction([self, code](plat::Button&) {
        if (auto s = self.lock())
            s->onBubbleButton(code);
    });
    return button;
}

void KTAssistiveTouchMenuViewController::show()
{
    if (m_Animating)
        return;
    for (const std::shared_ptr<plat::Button>& bubble : m_Bubbles)
        bubble->removeFromSuperview();
    m_Bubbles.clear();
    m_Animating = true;
    const int n = static_cast<int>(std::size(kRing));
    for (const Item& item : kRing)
    {
        std::shared_ptr<plat::Button> bubble = buttonWithIcon(item.icon, item.title, item.code);
        bubble->setCenter(plat::Point{m_RadiusX, m_RadiusY});
        bubble->setTransform(plat::AffineTransform::scale(0.001, 0.001));
        m_Background->addSubview(bubble);
        m_Bubbles.push_back(bubble);
    }
    std::weak_ptr<KTAssistiveTouchMenuViewController> self =
        std::static_pointer_cast<KTAssistiveTouchMenuViewController>(shared_from_this());
    plat::RunLoop* loop = plat::RunLoop::main();
    for (int i = 0; i < n; ++i)
    {
        const plat::Point target = ringPoint(i, n, m_RadiusX, m_RadiusY, m_BubbleRadius);
        std::weak_ptr<plat::Button> weakBubble = m_Bubbles[static_cast<size_t>(i)];
        const bool last = i == n - 1;
        auto pop = [self, weakBubble, target, last] {
            std::shared_ptr<plat::Button> bubble = weakBubble.lock();
            if (!bubble)
                return;
            // Out to its place growing past its size, then back under it,
            // then to its size.
            auto settled = [self, last](bool) {
                if (auto s = self.lock(); s && last)
                    s->m_Animating = false;
            };
            auto shrink = [weakBubble, settled](bool) {
                auto b = weakBubble.lock();
                if (!b)
                    return settled(true);
                plat::View::animate(0.15, [&] { b->setTransform(plat::AffineTransform::scale(0.8, 0.8)); },
                                    [weakBubble, settled](bool) {
                                        auto again = weakBubble.lock();
                                        if (!again)
                                            return settled(true);
                                        plat::View::animate(
                                            0.15, [&] { again->setTransform(plat::AffineTransform::identity()); }, settled);
                                    });
            };
            plat::View::animate(0.25, [&] {
                bubble->setCenter(target);
                bubble->setAlpha(1.0);
                bubble->setTransform(plat::AffineTransform::scale(1.2, 1.2));
            }, shrink);
        };
        if (loop)
            loop->post(pop, i * 0.1);
        else
            pop();
    }
}

void KTAssistiveTouchMenuViewController::onGestureRecognizer()
{
    std::function<void()> done = m_Dismiss;
    dismissViewControllerAnimated(false, [done] {
        if (done)
            done();
    });
}

void KTAssistiveTouchMenuViewController::onBubbleButton(int code)
{
    if (m_OnItem)
        m_OnItem(code);
}
