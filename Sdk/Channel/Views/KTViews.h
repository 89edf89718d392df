// The channel SDK's small kit of view helpers and controls that every
// channel screen is built from: frame accessors, pausing and resuming of
// timers, text fields with a left icon or caption, the keyboard-closing root
// and scroll views with the standard button and label factories, a check
// box, a one-section menu list and a three-dot busy indicator. Images come
// from the SDK's resource bundle (KTUtil::imageNamed), colours from
// KTUtil::colorWithHex.
#pragma once

#include "PlatformKit/Foundation/Value.h"
#include "PlatformKit/Notifications/NotificationCenter.h"
#include "PlatformKit/RunLoop/Timer.h"
#include "PlatformKit/Views/TextControls.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The notification that closes every open channel keyboard.
inline constexpr const char* kKeyboardShouldHideNotification = "RUVuvadiro_KeyBoardShoudHidden";

// One component of a view's frame; the setters keep the other three.
double frameX(const plat::View& view);
double frameY(const plat::View& view);
double frameWidth(const plat::View& view);
double frameHeight(const plat::View& view);
void setFrameX(plat::View& view, double x);
void setFrameY(plat::View& view, double y);
void setFrameWidth(plat::View& view, double width);
void setFrameHeight(plat::View& view, double height);

// A valid timer's next firing moves to the distant future (pause) or to now
// (resume, after which it keeps its interval). Nothing on an invalidated one.
void pauseTimer(plat::Timer& timer);
void resumeTimer(plat::Timer& timer);

// A text field that closes its keyboard when the SDK posts
// kKeyboardShouldHideNotification.
class KTBaseTextField : public plat::TextField
{
public:
    explicit KTBaseTextField(plat::Rect frame = plat::Rect());
    ~KTBaseTextField() override;

    // The left view is the image (45 wide, as high as the frame) when the
    // name yields one.
    static std::shared_ptr<KTBaseTextField> textFieldWithLeftImage(const std::string& imageName,
        const std::string& placeholder, plat::Rect frame);
    // On the edit-box background; a caption (none when null) labels the left.
    static std::shared_ptr<KTBaseTextField> textFieldWithLeftString(const std::string* caption,
        const std::string& placeholder, plat::Rect frame);

private:
    plat::ObserverId m_Observer = 0;
};

// The root view of the channel screens: any touch on it closes the keyboard.
class KTBaseView : public plat::ColoredView
{
public:
    using plat::ColoredView::ColoredView;
    void touchesBegan(const plat::TouchSet& touches, const plat::TouchEvent& event) override;

    static std::shared_ptr<plat::Button> closeButton();
    static std::shared_ptr<plat::Button> sendVerifyCodeButton();
    // The navigation bar item's custom button (the item itself is the button).
    static std::shared_ptr<plat::Button> leftBarButtonItemWithTitle(const std::string& title);
    static std::shared_ptr<plat::Button> bigBlueButtonWithTitle(const std::string& title);
    static std::shared_ptr<plat::Button> bigLightBlueButtonWithTitle(const std::string& title);
    static std::shared_ptr<plat::Button> bigRedButtonWithTitle(const std::string& title);
    static std::shared_ptr<plat::Label> labelWithDescription(const std::string& text);
    static std::shared_ptr<plat::ColoredView> splitView();
};

class KTScrollView : public plat::ScrollView
{
public:
    using plat::ScrollView::ScrollView;
    void touchesBegan(const plat::TouchSet& touches, const plat::TouchEvent& event) override;
};

class KTCheckBox : public plat::Button
{
public:
    KTCheckBox();
    static std::shared_ptr<KTCheckBox> checkBox(const std::string& title, bool checked);

    bool isChecked() const { return m_Checked; }
    void setIsChecked(bool checked);
    // Sets the frame and keeps the box image at the left, the title beside it.
    void setFrame(plat::Rect frame);
    void onButton() { setIsChecked(!m_Checked); }
    // How often the image was set, for checks that an unchanged state leaves it.
    int imageChanges() const { return m_ImageChanges; }

private:
    std::string m_CheckedImage, m_UncheckedImage;
    double m_CheckedImageWidth = 0;
    bool m_Checked = false;
    int m_ImageChanges = 0;
};

// A list of items, each a text or a dictionary of "icon" and "title".
class KTMenuView : public plat::TableView
{
public:
    using ItemAction = std::function<void(const plat::Value& item, int row)>;
    explicit KTMenuView(plat::Rect frame);
    static std::shared_ptr<KTMenuView> menuViewWithItems(std::vector<plat::Value> items, ItemAction action);

    const std::vector<plat::Value>& items() const { return m_Items; }
    void setItems(std::vector<plat::Value> items) { m_Items = std::move(items); }
    void setOnItem(ItemAction action) { m_OnItem = std::move(action); }

    int numberOfRows() const override { return static_cast<int>(m_Items.size()); }
    std::shared_ptr<plat::TableViewCell> cellForRow(int row) override;
    void didSelectRow(int row) override;

private:
    std::vector<plat::Value> m_Items;
    ItemAction m_OnItem;
};

// Three dots, the lit one moving every 0.2 seconds while shown.
class NetWorkWorkingView : public plat::View
{
public:
    explicit NetWorkWorkingView(plat::Rect frame);
    ~NetWorkWorkingView() override;
    static std::shared_ptr<NetWorkWorkingView> make(plat::Rect frame);

    void show();
    void hide();
    void changePageControll();
    plat::PageControl& netWorkLoading() { return *m_PageControl; }
    plat::Timer* timer() const { return m_Timer.get(); }

private:
    int m_Page = 0;
    std::shared_ptr<plat::PageControl> m_PageControl;
    std::shared_ptr<plat::Timer> m_Timer;
};
