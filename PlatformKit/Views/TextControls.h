// Further controls of the retained view layer: text fields, scroll views,
// page controls and single-section tables. Like the simple controls they
// keep what a screen sets on them (texts, images, states, rows) so screens
// built from them can be checked; nothing here draws.
#pragma once

#include "PlatformKit/Input/TextInput.h"
#include "PlatformKit/Views/Controls.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace plat
{
enum class ReturnKey
{
    Default,
    Go,
    Next,
    Done,
    Send
};

enum class ViewMode
{
    Never,
    WhileEditing,
    UnlessEditing,
    Always
};

class TextField;

// What a field asks and tells its owner. The defaults allow everything.
class TextFieldDelegate
{
public:
    virtual ~TextFieldDelegate() = default;
    virtual bool textFieldShouldBeginEditing(TextField&) { return true; }
    virtual void textFieldDidBeginEditing(TextField&) {}
    virtual void textFieldDidEndEditing(TextField&) {}
    // Asked for each keystroke: the bytes [location, location + length) of
    // the text would become `replacement`.
    virtual bool textFieldShouldChangeCharacters(TextField&, size_t /*location*/, size_t /*length*/,
                                                 const std::string& /*replacement*/)
    {
        return true;
    }
    virtual bool textFieldShouldReturn(TextField&) { return true; }
};

// Posted on the default centre with the field as object.
inline constexpr const char* kTextFieldTextDidBeginEditingNotification = "UITextFieldTextDidBeginEditingNotification";
inline constexpr const char* kTextFieldTextDidEndEditingNotification = "UITextFieldTextDidEndEditingNotification";
// Only for the player's edits, never for setText.
inline constexpr const char* kTextFieldTextDidChangeNotification = "UITextFieldTextDidChangeNotification";

// A single-line field typed into through the system keyboard (the one the
// game's own text inputs use). A tap on it begins editing.
class TextField : public ColoredView, public KeyboardClient
{
public:
    using ColoredView::ColoredView;
    ~TextField() override;

    const std::string& text() const { return m_Text; }
    void setText(std::string text) { m_Text = std::move(text); }
    const std::string& placeholder() const { return m_Placeholder; }
    void setPlaceholder(std::string text) { m_Placeholder = std::move(text); }
    Color textColor() const { return m_TextColor; }
    void setTextColor(Color c) { m_TextColor = c; }
    double fontSize() const { return m_FontSize; }
    void setFontSize(double size) { m_FontSize = size; }
    bool verticallyCentered() const { return m_VerticallyCentered; }
    void setVerticallyCentered(bool on) { m_VerticallyCentered = on; }
    ReturnKey returnKey() const { return m_ReturnKey; }
    void setReturnKey(ReturnKey key) { m_ReturnKey = key; }
    bool autocapitalizes() const { return m_Autocapitalizes; }
    void setAutocapitalizes(bool on) { m_Autocapitalizes = on; }
    // A disabled field keeps its text but cannot be edited.
    bool isEnabled() const { return m_Enabled; }
    void setEnabled(bool on);
    bool secureTextEntry() const { return m_Secure; }
    void setSecureTextEntry(bool on) { m_Secure = on; }
    ViewMode clearButtonMode() const { return m_ClearButtonMode; }
    void setClearButtonMode(ViewMode mode) { m_ClearButtonMode = mode; }
    // The views at the field's ends, shown as their modes say; the field
    // places them (as subviews) at its left and right edges.
    const std::shared_ptr<View>& leftView() const { return m_LeftView; }
    void setLeftView(std::shared_ptr<View> view);
    ViewMode leftViewMode() const { return m_LeftViewMode; }
    void setLeftViewMode(ViewMode mode);
    const std::shared_ptr<View>& rightView() const { return m_RightView; }
    void setRightView(std::shared_ptr<View> view);
    ViewMode rightViewMode() const { return m_RightViewMode; }
    void setRightViewMode(ViewMode mode);
    // The rectangle the text is drawn in: the bounds less the shown side views.
    Rect textRect() const;
    // The background image by name, stretched with its left and top caps.
    const std::string& backgroundImageName() const { return m_Background; }
    void setBackgroundImage(std::string name, int leftCap, int topCap);
    int backgroundLeftCap() const { return m_LeftCap; }
    int backgroundTopCap() const { return m_TopCap; }

    // Not owned; the owner clears it before it goes.
    TextFieldDelegate* delegate() const { return m_Delegate; }
    void setDelegate(TextFieldDelegate* delegate) { m_Delegate = delegate; }

    // Editing: the field that has the keyboard is the first responder.
    bool isFirstResponder() const;
    bool becomeFirstResponder();
    void resignFirstResponder();
    // The view layer's field that has the keyboard, or null.
    static TextField* firstResponder();

    void keyboardInsertText(const std::string& utf8) override;
    void keyboardDeleteBackward() override;
    void keyboardReturn() override;
    void keyboardDetached() override;

    // A tap begins editing; the touches go no further up.
    void touchesBegan(const TouchSet& touches, const TouchEvent& event) override;
    void touchesEnded(const TouchSet& touches, const TouchEvent& event) override;

protected:
    void boundsDidChange() override;

private:
    void placeSideViews();
    bool shows(ViewMode mode) const;

    std::string m_Text, m_Placeholder, m_Background;
    Color m_TextColor = kBlackColor;
    double m_FontSize = 17;
    bool m_VerticallyCentered = false;
    ReturnKey m_ReturnKey = ReturnKey::Default;
    bool m_Autocapitalizes = true;
    bool m_Secure = false;
    bool m_Editing = false;
    ViewMode m_ClearButtonMode = ViewMode::Never;
    std::shared_ptr<View> m_LeftView, m_RightView;
    ViewMode m_LeftViewMode = ViewMode::Never;
    ViewMode m_RightViewMode = ViewMode::Never;
    int m_LeftCap = 0, m_TopCap = 0;
    TextFieldDelegate* m_Delegate = nullptr;
    bool m_Enabled = true;
};

class ScrollView : public ColoredView
{
public:
    using ColoredView::ColoredView;
    Size contentSize() const { return m_ContentSize; }
    void setContentSize(Size size) { m_ContentSize = size; }
    Point contentOffset() const { return m_Offset; }
    void setContentOffset(Point offset) { m_Offset = offset; }
    // How many touches the scroll view itself has tracked.
    int trackedTouches() const { return m_Tracked; }
    void touchesBegan(const TouchSet& touches, const TouchEvent& event) override;

private:
    Size m_ContentSize;
    Point m_Offset;
    int m_Tracked = 0;
};

// A row of dots, one lit.
class PageControl : public View
{
public:
    using View::View;
    int numberOfPages() const { return m_Pages; }
    void setNumberOfPages(int pages) { m_Pages = pages; }
    // Held within 0 .. pages - 1.
    int currentPage() const { return m_Current; }
    void setCurrentPage(int page);
    void setDotImageNames(std::string normal, std::string current)
    {
        m_DotImage = std::move(normal);
        m_CurrentDotImage = std::move(current);
    }
    const std::string& dotImageName() const { return m_DotImage; }
    const std::string& currentDotImageName() const { return m_CurrentDotImage; }

private:
    int m_Pages = 0;
    int m_Current = 0;
    std::string m_DotImage, m_CurrentDotImage;
};

enum class CellAccessory
{
    None,
    DisclosureIndicator
};

class TableViewCell : public ColoredView
{
public:
    explicit TableViewCell(std::string reuseIdentifier);
    const std::string& reuseIdentifier() const { return m_ReuseIdentifier; }
    Label& textLabel() { return *m_TextLabel; }
    ImageView& imageView() { return *m_ImageView; }
    CellAccessory accessory() const { return m_Accessory; }
    void setAccessory(CellAccessory accessory) { m_Accessory = accessory; }

protected:
    // The picture at the left, centred in the row, the text after it.
    void boundsDidChange() override;

private:
    std::string m_ReuseIdentifier;
    std::shared_ptr<Label> m_TextLabel;
    std::shared_ptr<ImageView> m_ImageView;
    CellAccessory m_Accessory = CellAccessory::None;
};

// One section of rows; subclasses answer the rows (they are their own data
// source and delegate). reloadData lays the cells out top to bottom.
class TableView : public ScrollView
{
public:
    using ScrollView::ScrollView;
    virtual int numberOfRows() const { return 0; }
    virtual std::shared_ptr<TableViewCell> cellForRow(int row) = 0;
    virtual double heightForRow(int) const { return 44; }
    virtual void didSelectRow(int) {}

    void reloadData();
    // The cell laid out for the row, or null.
    TableViewCell* cellAt(int row) const;
    // A tap on the row: selects it, then tells didSelectRow.
    void selectRow(int row);
    // A touch that ends on a row taps it.
    void touchesEnded(const TouchSet& touches, const TouchEvent& event) override;
    void deselectRow(int row, bool animated);
    // -1 while no row is selected.
    int selectedRow() const { return m_Selected; }
    bool showsSeparators() const { return m_Separators; }
    void setShowsSeparators(bool on) { m_Separators = on; }
    const std::shared_ptr<View>& backgroundView() const { return m_Background; }
    void setBackgroundView(std::shared_ptr<View> view) { m_Background = std::move(view); }

private:
    std::vector<std::shared_ptr<TableViewCell>> m_Cells;
    std::shared_ptr<View> m_Background;
    int m_Selected = -1;
    bool m_Separators = true;
};
} // namespace plat
