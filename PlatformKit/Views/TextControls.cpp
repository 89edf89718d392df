// Text fields, scroll views, page controls and tables of the view layer.
#include "PlatformKit/Views/TextControls.h"

#include "PlatformKit/Input/Touch.h"
#include "PlatformKit/Notifications/NotificationCenter.h"

#include <algorithm>

namespace plat
{
// The delegate is dropped before detaching, so a keyboardDetached call made during destruction
// cannot reach it.
TextField::~TextField()
{
    m_Delegate = nullptr;
    if (SystemKeyboard::shared().client() == this)
        SystemKeyboard::shared().detach(this);
}

void TextField::setBackgroundImage(std::string name, int leftCap, int topCap)
{
    m_Background = std::move(name);
    m_LeftCap = leftCap;
    m_TopCap = topCap;
}

void TextField::setLeftView(std::shared_ptr<View> view)
{
    // The old view is removed only while it is still this field's child; one that has since moved
    // to another parent stays there. Passing null just clears the slot.
    if (m_LeftView && m_LeftView->superview() == this)
        m_LeftView->removeFromSuperview();
    m_LeftView = std::move(view);
    if (m_LeftView)
        addSubview(m_LeftView);
    placeSideViews();
}

void TextField::setRightView(std::shared_ptr<View> view)
{
    if (m_RightView && m_RightView->superview() == this)
        m_RightView->removeFromSuperview();
    m_RightView = std::move(view);
    if (m_RightView)
        addSubview(m_RightView);
    placeSideViews();
}

void TextField::setLeftViewMode(ViewMode mode)
{
    m_LeftViewMode = mode;
    placeSideViews();
}

void TextField::setRightViewMode(ViewMode mode)
{
    m_RightViewMode = mode;
    placeSideViews();
}

// WhileEditing and UnlessEditing depend on m_Editing, so placeSideViews has to run after each
// change of that flag or the side views keep their old visibility.
bool TextField::shows(ViewMode mode) const
{
    switch (mode)
    {
    case ViewMode::Never: return false;
    case ViewMode::Always: return true;
    case ViewMode::WhileEditing: return m_Editing;
    case ViewMode::UnlessEditing: return !m_Editing;
    }
    return false;
}

void TextField::boundsDidChange() { placeSideViews(); }

// The left view keeps the frame its maker gave it; the right one keeps its
// size at the right end, centred vertically.
void TextField::placeSideViews()
{
    const Rect b = bounds();
    if (m_LeftView)
        m_LeftView->setHidden(!shows(m_LeftViewMode));
    if (m_RightView)
    {
        const Size size = m_RightView->bounds().size;
        // In a 200x30 field a 20x20 view lands at (180, 5).
        m_RightView->setFrame(Rect(b.size.width - size.width, (b.size.height - size.height) / 2, size.width, size.height));
        m_RightView->setHidden(!shows(m_RightViewMode));
    }
}

// Goes by the hidden flags and frames that placeSideViews leaves behind. In a field 200 wide, a
// shown left view at x 5 with width 20 moves the text to x 25 and leaves 175; a shown right view
// of 20 leaves 155, and the closing margin 151. With neither view shown, the text starts at 4 and
// is 192 wide.
Rect TextField::textRect() const
{
    Rect r(0, 0, bounds().size.width, bounds().size.height);
    if (m_LeftView && !m_LeftView->hidden())
    {
        r.origin.x += m_LeftView->frame().origin.x + m_LeftView->frame().size.width;
        r.size.width -= m_LeftView->frame().origin.x + m_LeftView->frame().size.width;
    }
    else
    {
        r.origin.x += 4;
        r.size.width -= 4;
    }
    if (m_RightView && !m_RightView->hidden())
        r.size.width -= m_RightView->frame().size.width;
    // A field narrower than its side views gets a width of zero, never a negative one.
    r.size.width = std::max(0.0, r.size.width - 4);
    return r;
}

bool TextField::isFirstResponder() const { return SystemKeyboard::shared().client() == this; }

TextField* TextField::firstResponder() { return dynamic_cast<TextField*>(SystemKeyboard::shared().client()); }

void TextField::setEnabled(bool on)
{
    m_Enabled = on;
    if (!on && isFirstResponder())
        resignFirstResponder();
}

// Returns true if the field already has the keyboard, without telling anyone again. A disabled
// field or a refusing delegate stops it before anything changes.
bool TextField::becomeFirstResponder()
{
    if (isFirstResponder())
        return true;
    if (!m_Enabled)
        return false;
    if (m_Delegate && !m_Delegate->textFieldShouldBeginEditing(*this))
        return false;
    // Keep the field alive through the calls that follow: a delegate may
    // drop the screen that holds it.
    std::shared_ptr<View> keep = weak_from_this().lock();
    SystemKeyboard::shared().attach(this);
    m_Editing = true;
    // The side views are updated before the delegate and the observers hear of the edit, so both
    // find the field in its editing layout.
    placeSideViews();
    if (m_Delegate)
        m_Delegate->textFieldDidBeginEditing(*this);
    NotificationCenter::defaultCenter().post(kTextFieldTextDidBeginEditingNotification, this);
    return true;
}

// Only gives up the keyboard; the end of editing itself is handled in keyboardDetached.
void TextField::resignFirstResponder()
{
    if (isFirstResponder())
        SystemKeyboard::shared().detach(this);
}

void TextField::keyboardDetached()
{
    // Makes the end of editing be reported once: a repeated call, or one for a field that never
    // began, does nothing.
    if (!m_Editing)
        return;
    // The delegate may release the last other reference to this field, which is still needed for
    // the notification below. A field not owned by a shared_ptr gets a null pointer here and no
    // such protection.
    std::shared_ptr<View> keep = weak_from_this().lock();
    m_Editing = false;
    placeSideViews();
    if (m_Delegate)
        m_Delegate->textFieldDidEndEditing(*this);
    NotificationCenter::defaultCenter().post(kTextFieldTextDidEndEditingNotification, this);
}

void TextField::keyboardInsertText(const std::string& utf8)
{
    // Typing always appends, so the delegate is asked about an empty range at the end of the text,
    // counted in bytes.
    if (m_Delegate && !m_Delegate->textFieldShouldChangeCharacters(*this, m_Text.size(), 0, utf8))
        return;
    m_Text += utf8;
    NotificationCenter::defaultCenter().post(kTextFieldTextDidChangeNotification, this);
}

void TextField::keyboardDeleteBackward()
{
    if (m_Text.empty())
        return;
    // Steps back over UTF-8 continuation bytes (10xxxxxx) to delete a whole code point. For "aé",
    // three bytes long, the cut moves from 2 to 1, the delegate is asked about two bytes at 1, and
    // "a" remains.
    size_t cut = m_Text.size() - 1;
    while (cut > 0 && (static_cast<unsigned char>(m_Text[cut]) & 0xC0) == 0x80)
        --cut;
    if (m_Delegate && !m_Delegate->textFieldShouldChangeCharacters(*this, cut, m_Text.size() - cut, ""))
        return;
    m_Text.erase(cut);
    NotificationCenter::defaultCenter().post(kTextFieldTextDidChangeNotification, this);
}

void TextField::keyboardReturn()
{
    std::shared_ptr<View> keep = weak_from_this().lock();
    // The delegate's answer is not used, and the field neither changes its text nor ends editing
    // by itself.
    if (m_Delegate)
        m_Delegate->textFieldShouldReturn(*this);
}

void TextField::touchesBegan(const TouchSet&, const TouchEvent&) {}

void TextField::touchesEnded(const TouchSet& touches, const TouchEvent&)
{
    // Only the place where a touch ends counts; lifting the finger outside the field does not
    // begin editing.
    for (Touch* t : touches)
        if (pointInside(t->locationInView(this)))
        {
            becomeFirstResponder();
            return;
        }
}

// A scroll view takes the touch for its own tracking rather than passing it on.
void ScrollView::touchesBegan(const TouchSet&, const TouchEvent&) { ++m_Tracked; }

// With 3 pages, 7 becomes 2 and -1 becomes 0. The inner max keeps the upper limit at 0 when there
// are no pages, since clamp needs a limit not below the lower one.
void PageControl::setCurrentPage(int page) { m_Current = std::clamp(page, 0, std::max(m_Pages - 1, 0)); }

TableViewCell::TableViewCell(std::string reuseIdentifier)
    : m_ReuseIdentifier(std::move(reuseIdentifier))
    , m_TextLabel(std::make_shared<Label>())
    , m_ImageView(std::make_shared<ImageView>())
{
    addSubview(m_ImageView);
    addSubview(m_TextLabel);
}

// In a 320x44 row with a picture and a disclosure indicator, the picture sits at (10, 10) and the
// text starts at 44 with width 246. With neither, the text starts at 15 with width 295.
void TableViewCell::boundsDidChange()
{
    const Size size = bounds().size;
    double x = 15;
    const std::string& picture = m_ImageView->imageName();
    if (!picture.empty() || m_ImageView->image())
    {
        constexpr double kSide = 24;
        m_ImageView->setFrame(Rect(10, (size.height - kSide) / 2, kSide, kSide));
        x = 10 + kSide + 10;
    }
    const double right = m_Accessory == CellAccessory::DisclosureIndicator ? 30 : 10;
    m_TextLabel->setFrame(Rect(x, 0, std::max(0.0, size.width - x - right), size.height));
}

// Rebuilds every row rather than reusing cells, and drops the selection without calling
// didSelectRow.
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
        // A missing cell is replaced by an empty one, so that the index in m_Cells stays equal to
        // the row number, which cellAt and touchesEnded rely on.
        if (cell == nullptr)
            cell = std::make_shared<TableViewCell>("");
        const double height = heightForRow(row);
        cell->setFrame(Rect(0, y, bounds().size.width, height));
        // Rows of differing heights stack without gaps; three rows of 44 start at 0, 44 and 88 and
        // give a content height of 132.
        y += height;
        addSubview(cell);
        m_Cells.push_back(cell);
    }
    setContentSize(Size{bounds().size.width, y});
}

void TableView::touchesEnded(const TouchSet& touches, const TouchEvent&)
{
    if (touches.empty())
        return;
    Point p = touches.front()->locationInView(this);
    // Cell frames are in content coordinates, so the scroll offset is added. A touch at y 10 with
    // an offset of 88 means y 98, which is row 2 when rows are 44 high.
    p.x += contentOffset().x;
    p.y += contentOffset().y;
    for (size_t row = 0; row < m_Cells.size(); ++row)
        if (m_Cells[row]->frame().contains(p))
            return selectRow(static_cast<int>(row));
}

TableViewCell* TableView::cellAt(int row) const
{
    return row >= 0 && row < static_cast<int>(m_Cells.size()) ? m_Cells[row].get() : nullptr;
}

void TableView::selectRow(int row)
{
    // Checked against numberOfRows and not the laid-out cells, so a row can be selected before
    // reloadData has run.
    if (row < 0 || row >= numberOfRows())
        return;
    // Stored before the call, so an override of didSelectRow sees the new selection and can undo
    // it with deselectRow.
    m_Selected = row;
    didSelectRow(row);
}

// Deselecting a row other than the selected one changes nothing, and the animation flag is
// ignored.
void TableView::deselectRow(int row, bool)
{
    if (m_Selected == row)
        m_Selected = -1;
}
} // namespace plat
