// The five-step strip over the password recovery screen: a bar, a numbered
// dot for every step reached so far and a caption under each step, the
// current one in blue. Its status (0 to 4) is also where the recovery
// stands; the screen's back button reads it.
#pragma once

#include "PlatformKit/Views/Controls.h"

#include <memory>
#include <vector>

class FindPasswordProgressView : public plat::ColoredView
{
public:
    // Always 320 wide, whatever width the frame asks for; starts on step 0.
    explicit FindPasswordProgressView(plat::Rect frame);

    int status() const { return m_Status; }
    void setStatus(int status);

    double progressBarWidth() const { return m_ProgressBarWidth; }
    double stepDotWidth() const { return m_StepDotWidth; }
    const std::vector<std::shared_ptr<plat::Label>>& stepLabels() const { return m_StepLabels; }
    const std::vector<std::shared_ptr<plat::Button>>& stepNumbers() const { return m_StepNumbers; }

private:
    double m_ProgressBarWidth = 0;
    double m_StepDotWidth = 0;
    std::vector<std::shared_ptr<plat::Label>> m_StepLabels;
    std::vector<std::shared_ptr<plat::Button>> m_StepNumbers;
    int m_Status = -1;
};
