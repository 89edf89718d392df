// The recovery screen's step strip.
#include "Sdk/Channel/UI/FindPasswordProgressView.h"

#include "Sdk/Channel/Core/KTUtil.h"
#include "Sdk/Channel/Views/KTViews.h"

namespace
{
constexpr const char* kCaptions[] = {"选择帐号", "找回方式", "密保验证", "修改密码", "完成"};
constexpr int kSteps = 5;
} // namespace

FindPasswordProgressView::FindPasswordProgressView(plat::Rect frame)
    : plat::ColoredView(plat::Rect(frame.origin.x, frame.origin.y, 320, frame.size.height))
{
    m_StepLabels.reserve(kSteps);
    m_StepNumbers.reserve(kSteps);
    const std::optional<KTUtil::Image> bar = KTUtil::imageNamed("ktn_progress_bg.png");
    m_ProgressBarWidth = bar ? bar->size.width : 0;
    const double barHeight = bar ? bar->size.height : 0;
    auto barView = std::make_shared<plat::ImageView>(plat::Rect((320 - m_ProgressBarWidth) / 2, 0, m_ProgressBarWidth, barHeight));
    barView->setImageName(bar ? bar->name : std::string());
    barView->setAutoresizingMask(0);
    addSubview(barView);

    for (int k = 0; k < kSteps; ++k)
    {
        std::shared_ptr<plat::Label> label = KTBaseView::labelWithDescription(kCaptions[k]);
        label->setFontSize(12);
        label->setAlignment(plat::TextAlignment::Center);
        label->setFrame(plat::Rect(3 + 67 * k, barHeight + 2, 50, 20));
        addSubview(label);
        m_StepLabels.push_back(label);
    }

    const std::optional<KTUtil::Image> dot = KTUtil::imageNamed("ktn_progress_selected.png");
    m_StepDotWidth = dot ? dot->size.width : 0;
    const std::string dotName = dot ? dot->name : std::string();
    for (int i = 1; i <= kSteps; ++i)
    {
        auto number = std::make_shared<plat::Button>(
            plat::Rect(barView->frame().origin.x + 68 * (i - 1), 0, m_StepDotWidth, m_StepDotWidth));
        number->setEnabled(false);
        number->setHidden(true);
        number->setBackgroundImage(plat::ControlState::Normal, dotName);
        number->setBackgroundImage(plat::ControlState::Disabled, dotName);
        number->setTitleFont(14, true);
        number->setTitleColor(plat::ControlState::Disabled, plat::kWhiteColor);
        number->setTitle(plat::ControlState::Normal, std::to_string(i));
        addSubview(number);
        m_StepNumbers.push_back(number);
    }
    setStatus(0);
}

void FindPasswordProgressView::setStatus(int status)
{
    if (status == m_Status)
        return;
    if (m_Status >= 0 && m_Status < kSteps)
        m_StepLabels[m_Status]->setTextColor(plat::kGrayColor);
    m_Status = status;
    if (m_Status >= 0 && m_Status < kSteps)
        m_StepLabels[m_Status]->setTextColor(KTUtil::colorWithHex("5595F7"));
    for (int k = 0; k < kSteps; ++k)
        m_StepNumbers[k]->setHidden(k > m_Status);
}
