// Text fields, scroll views, page controls and tables of the view layer.
#include "PlatformKit/Views/TextControls.h"

#include <algorithm>

namespace plat
{
TextField::~TextField()
{
    if (s_FirstResponder == this)
        s_FirstResponder = nullptr;
}

void TextField::setBackgroundImage(std::string name, int leftCap, int topCap)
{
    m_Background = std::move(name);
    m_LeftCap = leftCap;
    m_TopCap = topCap;
}

void TextField::resignFirstResponder()
{
    if (s_FirstResponder == this)
        s_FirstResponder = nullptr;
}

// A scroll view takes the touch for its own tracking rather than passing it on.
void ScrollView::touchesBegan(const TouchSet&, const TouchEvent&) { ++m_Tracked; }

void PageControl::setCurrentPage(int page) { m_Current = std::clamp(page, 0, std::max(m_Pages - 1, 0)); }

TableViewCell::TableViewCell(std::string reuseIdentifier)
    : m_ReuseIdentifier(std::move(reuseIdentifier))
    , m_TextLabel(std::make_shared<Label>())
    , m_ImageView(std::make_shared<ImageView>())
{
    addSubview(m_ImageView);
    addSubview(m_TextLabel);
}

void TableView::reloadData()
{
    for (const std::shared_ptr<TableViewCell>& cell : m_Cells)
        cell->removeFromSuperview();
    m_Cells.clear();
    m_Selected = -1;
    double y = 0;
    const int rows = numberOfRows();
    for (int row = 0; row < rows; ++row)
    {
        std::shared_ptr<TableViewCell> cell = cellForRow(row);
        if (cell == nullptr)
            cell = std::make_shared<TableViewCell>("");
        const double height = heightForRow(row);
        cell->setFrame(Rect(0, y, bounds().size.width, height));
        y += height;
        addSubview(cell);
        m_Cells.push_back(cell);
    }
    setContentSize(Size{bounds().size.width, y});
}

TableViewCell* TableView::cellAt(int row) const
{
    return row >= 0 && row < static_cast<int>(m_Cells.size()) ? m_Cells[row].get() : nullptr;
}

void TableView::selectRow(int row)
{
    if (row < 0 || row >= numberOfRows())
        return;
    m_Selected = row;
    didSelectRow(row);
}

void TableView::deselectRow(int row, bool)
{
    if (m_Selected == row)
        m_Selected = -1;
}
} // namespace plat
