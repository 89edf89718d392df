// The channel SDK's view helpers and controls.
#include "Sdk/Channel/Views/KTViews.h"

#include "PlatformKit/Views/Screen.h"
#include "Sdk/Channel/Core/KTUtil.h"

namespace
{
std::shared_ptr<plat::Button> BigButton(const std::string& title, plat::Rect frame, double fontSize,
    const char* normal, int normalLeft, int normalTop, const char* pressed, int pressedLeft, int pressedTop)
{
    auto button = std::make_shared<plat::Button>(frame);
    button->setTitleFont(fontSize, true);
    button->setTitleColor(plat::ControlState::Normal, plat::kWhiteColor);
    button->setTitle(plat::ControlState::Normal, title);
    button->setBackgroundImage(plat::ControlState::Normal, KTUtil::imageResourceName(normal), normalLeft, normalTop);
    button->setBackgroundImage(plat::ControlState::Highlighted, KTUtil::imageResourceName(pressed), pressedLeft, pressedTop);
    button->setAutoresizingMask(plat::kFlexibleWidth);
    return button;
}

// Field settings both factories share.
void SetUpField(KTBaseTextField& field, const std::string& placeholder, plat::Color textColor)
{
    field.setFontSize(14);
    field.setTextColor(textColor);
    field.setVerticallyCentered(true);
    field.setReturnKey(plat::ReturnKey::Next);
    field.setAutocapitalizes(false);
    field.setClearButtonMode(plat::ViewMode::WhileEditing);
    field.setLeftViewMode(plat::ViewMode::Always);
    field.setPlaceholder(placeholder);
}
} // namespace

double frameX(const plat::View& view) { return view.frame().origin.x; }
double frameY(const plat::View& view) { return view.frame().origin.y; }
double frameWidth(const plat::View& view) { return view.frame().size.width; }
double frameHeight(const plat::View& view) { return view.frame().size.height; }

void setFrameX(plat::View& view, double x)
{
    plat::Rect frame = view.frame();
    frame.origin.x = x;
    view.setFrame(frame);
}

void setFrameY(plat::View& view, double y)
{
    plat::Rect frame = view.frame();
    frame.origin.y = y;
    view.setFrame(frame);
}

void setFrameWidth(plat::View& view, double width)
{
    plat::Rect frame = view.frame();
    frame.size.width = width;
    view.setFrame(frame);
}

void setFrameHeight(plat::View& view, double height)
{
    plat::Rect frame = view.frame();
    frame.size.height = height;
    view.setFrame(frame);
}

void pauseTimer(plat::Timer& timer)
{
    if (timer.isValid())
        timer.setFireDate(plat::Timer::kDistantFuture);
}

void resumeTimer(plat::Timer& timer)
{
    if (timer.isValid())
        timer.setFireDate(0);
}

KTBaseTextField::KTBaseTextField(plat::Rect frame) : plat::TextField(frame)
{
    m_Observer = plat::NotificationCenter::defaultCenter().addObserver(this, kKeyboardShouldHideNotification, nullptr,
        [this](const plat::Notification&) { resignFirstResponder(); });
}

KTBaseTextField::~KTBaseTextField() { plat::NotificationCenter::defaultCenter().removeObserver(m_Observer); }

std::shared_ptr<KTBaseTextField> KTBaseTextField::textFieldWithLeftImage(const std::string& imageName,
    const std::string& placeholder, plat::Rect frame)
{
    auto field = std::make_shared<KTBaseTextField>(frame);
    SetUpField(*field, placeholder, plat::kGrayColor);
    if (const std::optional<KTUtil::Image> image = KTUtil::imageNamed(imageName))
    {
        auto icon = std::make_shared<plat::ImageView>(plat::Rect(0, 0, 45, frame.size.height));
        icon->setImageName(image->name);
        icon->setCentersImage(true);
        field->setLeftView(icon);
    }
    return field;
}

std::shared_ptr<KTBaseTextField> KTBaseTextField::textFieldWithLeftString(const std::string* caption,
    const std::string& placeholder, plat::Rect frame)
{
    auto field = std::make_shared<KTBaseTextField>(frame);
    SetUpField(*field, placeholder, KTUtil::colorWithHex("3E3E3E"));
    field->setBackgroundImage(KTUtil::imageResourceName("ktn_Edit-box_bg.png"), 4, 4);
    if (caption != nullptr)
    {
        auto label = std::make_shared<plat::Label>(plat::Rect(1, 2, 55, frame.size.height - 4));
        label->setAlignment(plat::TextAlignment::Center);
        label->setFontSize(14);
        label->setTextColor(KTUtil::colorWithHex("979797"));
        label->setBackgroundColor(plat::kClearColor);
        label->setText(*caption);
        setFrameWidth(*label, plat::MeasureTextWidth(*caption, label->fontSize()) + 10);
        field->setLeftView(label);
    }
    return field;
}

// The base view's own touch handling is not run.
void KTBaseView::touchesBegan(const plat::TouchSet&, const plat::TouchEvent&)
{
    plat::NotificationCenter::defaultCenter().post(kKeyboardShouldHideNotification);
    KTUtil::endAllEditting();
}

std::shared_ptr<plat::Button> KTBaseView::closeButton()
{
    const std::optional<KTUtil::Image> normal = KTUtil::imageNamed("ktn_Shut_down.png");
    auto button = std::make_shared<plat::Button>(
        plat::Rect(0, 0, normal ? normal->size.width : 0, normal ? normal->size.height : 0));
    button->setImageName(plat::ControlState::Normal, normal ? normal->name : std::string());
    button->setImageName(plat::ControlState::Highlighted, KTUtil::imageResourceName("ktn_Shut_down_pressed.png"));
    return button;
}

std::shared_ptr<plat::Button> KTBaseView::sendVerifyCodeButton()
{
    auto button = std::make_shared<plat::Button>(plat::Rect(0, 0, 60, 44));
    button->setTitleFont(10);
    button->setTitleColor(plat::ControlState::Normal, KTUtil::colorWithHex("3E3E3E"));
    button->setTitleColor(plat::ControlState::Disabled, plat::kLightGrayColor);
    button->setBackgroundImage(plat::ControlState::Normal, KTUtil::imageResourceName("ktn_Edit-box_send_bg"), 3, 5);
    button->setTitle(plat::ControlState::Normal, "获取验证码");
    button->setAutoresizingMask(plat::kFlexibleLeftMargin);
    return button;
}

std::shared_ptr<plat::Button> KTBaseView::leftBarButtonItemWithTitle(const std::string& title)
{
    auto button = std::make_shared<plat::Button>(plat::Rect(0, 0, 50, 30));
    button->setTitleFont(16);
    button->setTitleColor(plat::ControlState::Normal, KTUtil::colorWithHex("3E3E3E"));
    button->setImageName(plat::ControlState::Normal, KTUtil::imageResourceName("ktn_return.png"));
    button->setTitle(plat::ControlState::Normal, title);
    return button;
}

std::shared_ptr<plat::Button> KTBaseView::bigBlueButtonWithTitle(const std::string& title)
{
    const double width = plat::Screen::mainScreen().bounds().size.width - 26;
    return BigButton(title, plat::Rect(13, 0, width, 48), 16, "ktn_blue_buttonnormal.png", 6, 6,
        "ktn_blue_button_pressed.png", 5, 6);
}

std::shared_ptr<plat::Button> KTBaseView::bigLightBlueButtonWithTitle(const std::string& title)
{
    const double width = plat::Screen::mainScreen().bounds().size.width - 26;
    return BigButton(title, plat::Rect(13, 0, width, 48), 16, "ktn_user-name_btn.png", 5, 6,
        "ktn_user_button_pressed.png", 5, 6);
}

std::shared_ptr<plat::Button> KTBaseView::bigRedButtonWithTitle(const std::string& title)
{
    return BigButton(title, plat::Rect(20, 0, 280, 44), 15, "ktn_red_buttonnormal.png", 3, 5,
        "ktn_red_button_pressed.png", 3, 5);
}

std::shared_ptr<plat::Label> KTBaseView::labelWithDescription(const std::string& text)
{
    auto label = std::make_shared<plat::Label>(plat::Rect(0, 0, 320, 20));
    label->setFontSize(14);
    label->setTextColor(plat::kGrayColor);
    label->setNumberOfLines(0);
    label->setBackgroundColor(plat::kClearColor);
    label->setText(text);
    return label;
}

// The separator line: its image tiles the view.
std::shared_ptr<plat::ColoredView> KTBaseView::splitView()
{
    auto line = std::make_shared<plat::ColoredView>(plat::Rect(0, 0, 100, 1));
    line->setBackgroundPatternImage(KTUtil::imageResourceName("ktn_list_segmentation-line.png"));
    return line;
}

void KTScrollView::touchesBegan(const plat::TouchSet& touches, const plat::TouchEvent& event)
{
    plat::ScrollView::touchesBegan(touches, event);
    plat::NotificationCenter::defaultCenter().post(kKeyboardShouldHideNotification);
}

KTCheckBox::KTCheckBox()
{
    setAction([](plat::Button& button) { static_cast<KTCheckBox&>(button).onButton(); });
    const std::optional<KTUtil::Image> checked = KTUtil::imageNamed("ktn_cb_glossy_on.png");
    m_CheckedImage = checked ? checked->name : std::string();
    m_CheckedImageWidth = checked ? checked->size.width : 0;
    m_UncheckedImage = KTUtil::imageResourceName("ktn_cb_glossy_off.png");
    setImageName(plat::ControlState::Normal, m_UncheckedImage);
}

std::shared_ptr<KTCheckBox> KTCheckBox::checkBox(const std::string& title, bool checked)
{
    auto box = std::make_shared<KTCheckBox>();
    box->setTitleFont(13);
    box->setTitleColor(plat::ControlState::Normal, plat::kGrayColor);
    box->setTitle(plat::ControlState::Normal, title);
    box->setIsChecked(checked);
    return box;
}

void KTCheckBox::setIsChecked(bool checked)
{
    if (checked == m_Checked)
        return;
    m_Checked = checked;
    setImageName(plat::ControlState::Normal, checked ? m_CheckedImage : m_UncheckedImage);
    ++m_ImageChanges;
}

void KTCheckBox::setFrame(plat::Rect frame)
{
    plat::Button::setFrame(frame);
    setImageEdgeInsets({0, 2, 0, frame.size.width - m_CheckedImageWidth - 4});
}

KTMenuView::KTMenuView(plat::Rect frame) : plat::TableView(frame)
{
    setShowsSeparators(false);
    const std::optional<KTUtil::Image> image = KTUtil::imageNamed("ktn_list_content_bg.png");
    auto background = std::make_shared<plat::ImageView>();
    if (image)
    {
        background->setImageName(image->name);
        if (image->scale == 2.0)
            background->setStretchCaps(5, 4);
        else
            background->setStretchCaps(8, 6);
    }
    setBackgroundView(background);
    setBackgroundColor(plat::kClearColor);
}

std::shared_ptr<KTMenuView> KTMenuView::menuViewWithItems(std::vector<plat::Value> items, ItemAction action)
{
    auto menu = std::make_shared<KTMenuView>(plat::Rect(0, 0, 320, 44.0 * static_cast<double>(items.size())));
    menu->setItems(std::move(items));
    menu->setOnItem(std::move(action));
    menu->reloadData();
    return menu;
}

std::shared_ptr<plat::TableViewCell> KTMenuView::cellForRow(int row)
{
    auto cell = std::make_shared<plat::TableViewCell>("Cell");
    cell->setBackgroundColor(plat::kClearColor);
    cell->textLabel().setBackgroundColor(plat::kClearColor);
    cell->textLabel().setFontSize(14);
    cell->setAccessory(plat::CellAccessory::DisclosureIndicator);
    const double width = bounds().size.width;
    std::shared_ptr<plat::ColoredView> line = KTBaseView::splitView();
    line->setFrame(plat::Rect(2, 43, width - 4, 1));
    line->setAutoresizingMask(plat::kFlexibleWidth);
    line->setTag(100);
    cell->addSubview(line);
    const plat::Value& item = m_Items[static_cast<size_t>(row)];
    if (item.kind() == plat::Value::Kind::Dictionary)
    {
        cell->imageView().setImageName(item["icon"].asString());
        cell->textLabel().setText(item["title"].asString());
    }
    else
        cell->textLabel().setText(item.asString());
    line->setHidden(row + 1 >= numberOfRows());
    return cell;
}

void KTMenuView::didSelectRow(int row)
{
    deselectRow(row, true);
    if (m_OnItem)
        m_OnItem(m_Items[static_cast<size_t>(row)], row);
}

NetWorkWorkingView::NetWorkWorkingView(plat::Rect frame) : plat::View(frame)
{
    setAutoresizingMask(plat::kFlexibleWidth);
    m_PageControl = std::make_shared<plat::PageControl>(bounds());
    m_PageControl->setAutoresizingMask(plat::kFlexibleWidth);
    m_PageControl->setNumberOfPages(3);
    // From the application bundle itself, not the SDK's.
    m_PageControl->setDotImageNames("ktn_page_normal", "ktn_page_selected");
    addSubview(m_PageControl);
    m_Timer = plat::Timer::scheduled(0.2, true, [this] { changePageControll(); });
    hide();
}

NetWorkWorkingView::~NetWorkWorkingView()
{
    if (m_Timer)
        m_Timer->invalidate();
}

std::shared_ptr<NetWorkWorkingView> NetWorkWorkingView::make(plat::Rect frame)
{
    return std::make_shared<NetWorkWorkingView>(frame);
}

void NetWorkWorkingView::changePageControll()
{
    if (m_Page > 2)
        m_Page = 0;
    m_PageControl->setCurrentPage(m_Page);
    ++m_Page;
}

void NetWorkWorkingView::show()
{
    m_Page = 0;
    changePageControll();
    setHidden(false);
    if (m_Timer)
        resumeTimer(*m_Timer);
}

void NetWorkWorkingView::hide()
{
    setHidden(true);
    if (m_Timer)
        pauseTimer(*m_Timer);
}
