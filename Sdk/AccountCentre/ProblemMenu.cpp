#include "Sdk/AccountCentre/ProblemMenu.h"

#include "Sdk/Channel/Views/KTViews.h"

const std::vector<std::string>& ProblemMenu::questions()
{
    static const std::vector<std::string> list = {"您的身份证最后六位数字？", "您的爸爸叫什么名字？", "您的妈妈叫什么名字？",
                                                  "您的座右铭是什么？"};
    return list;
}

ProblemMenu::ProblemMenu(plat::Rect frame) : plat::TableView(frame)
{
    setBackgroundColor(plat::kBlackColor);
    setShowsSeparators(false);
    setClipsToBounds(true);
}

std::shared_ptr<plat::TableViewCell> ProblemMenu::cellForRow(int row)
{
    auto cell = std::make_shared<plat::TableViewCell>("");
    cell->textLabel().setText(questions()[static_cast<size_t>(row)]);
    cell->textLabel().setFontSize(14);
    cell->textLabel().setTextColor(plat::kWhiteColor);
    cell->setBackgroundColor(plat::kClearColor);
    return cell;
}

void ProblemMenu::didSelectRow(int row)
{
    if (m_Delegate && row >= 0 && row < numberOfRows())
        m_Delegate->selectEvent(questions()[static_cast<size_t>(row)]);
    collapse();
}

void ProblemMenu::unfold()
{
    setHidden(false);
    if (cellAt(0) == nullptr)
        reloadData();
    const double height = numberOfRows() * kRowHeight;
    plat::View::animate(0.3, [this, height] { setFrameHeight(*this, height); });
}

void ProblemMenu::collapse()
{
    std::weak_ptr<plat::View> self = weak_from_this();
    plat::View::animate(0.3, [this] { setFrameHeight(*this, 0); },
                        [self](bool) {
                            if (auto s = self.lock())
                                s->setHidden(true);
                        });
}
