// The drop-down list of the fixed security questions: 30 points a row,
// unfolding to its full height and folding to nothing with a 0.3-second
// height animation; a pick tells the delegate and folds the list. The row
// stays selected, which tells its owner which question is chosen.
#pragma once

#include "PlatformKit/Views/TextControls.h"

#include <string>
#include <vector>

class ProblemMenuDelegate
{
public:
    virtual ~ProblemMenuDelegate() = default;
    virtual void selectEvent(const std::string& question) = 0;
};

class ProblemMenu : public plat::TableView
{
public:
    static constexpr double kRowHeight = 30;

    explicit ProblemMenu(plat::Rect frame);

    static const std::vector<std::string>& questions();

    // Not owned; may be null.
    ProblemMenuDelegate* menuDelegate() const { return m_Delegate; }
    void setMenuDelegate(ProblemMenuDelegate* delegate) { m_Delegate = delegate; }

    void unfold();
    void collapse();

    int numberOfRows() const override { return static_cast<int>(questions().size()); }
    double heightForRow(int) const override { return kRowHeight; }
    std::shared_ptr<plat::TableViewCell> cellForRow(int row) override;
    void didSelectRow(int row) override;

private:
    ProblemMenuDelegate* m_Delegate = nullptr;
};
