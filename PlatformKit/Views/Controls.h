// The simple controls of the retained view layer: labels, image views,
// buttons and web views. Nothing here draws; each keeps what a screen sets
// on it (texts, images, colours, states), so that screens built from them can
// be checked, and buttons run their actions when touched or sent an action.
#pragma once

#include "PlatformKit/Views/Image.h"
#include "PlatformKit/Views/View.h"

#include <functional>
#include <memory>
#include <string>

namespace plat
{
struct Color
{
    double r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Color& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};
inline constexpr Color kClearColor{0, 0, 0, 0};
inline constexpr Color kWhiteColor{1, 1, 1, 1};
inline constexpr Color kBlackColor{0, 0, 0, 1};
inline constexpr Color kGrayColor{0.5, 0.5, 0.5, 1};
inline constexpr Color kLightGrayColor{2.0 / 3.0, 2.0 / 3.0, 2.0 / 3.0, 1};

// The width of a single line of text at a font size, for layout while the
// view layer draws nothing: a full-width (CJK) character takes one em, any
// other character half an em.
double MeasureTextWidth(const std::string& text, double fontSize);

// Edge insets (top, left, bottom, right).
struct EdgeInsets
{
    double top = 0, left = 0, bottom = 0, right = 0;
    bool operator==(const EdgeInsets&) const = default;
};

enum class TextAlignment
{
    Left,
    Center,
    Right
};

// Views that keep a background colour, or an image that tiles the view.
class ColoredView : public View
{
public:
    using View::View;
    Color backgroundColor() const { return m_Background; }
    void setBackgroundColor(Color c) { m_Background = c; }
    const std::string& backgroundPatternImage() const { return m_Pattern; }
    void setBackgroundPatternImage(std::string name) { m_Pattern = std::move(name); }
    // Rounded corners: the background and, with clipsToBounds, the subviews
    // are clipped to the rounded bounds.
    double cornerRadius() const { return m_CornerRadius; }
    void setCornerRadius(double radius) { m_CornerRadius = radius; }
    bool clipsToBounds() const { return m_Clips; }
    void setClipsToBounds(bool on) { m_Clips = on; }

private:
    Color m_Background = kClearColor;
    std::string m_Pattern;
    double m_CornerRadius = 0;
    bool m_Clips = false;
};

class Label : public ColoredView
{
public:
    using ColoredView::ColoredView;
    const std::string& text() const { return m_Text; }
    void setText(std::string text) { m_Text = std::move(text); }
    Color textColor() const { return m_TextColor; }
    void setTextColor(Color c) { m_TextColor = c; }
    TextAlignment alignment() const { return m_Alignment; }
    void setAlignment(TextAlignment a) { m_Alignment = a; }
    double fontSize() const { return m_FontSize; }
    void setFontSize(double size) { m_FontSize = size; }
    // 0: as many lines as the text needs.
    int numberOfLines() const { return m_Lines; }
    void setNumberOfLines(int lines) { m_Lines = lines; }

private:
    std::string m_Text;
    Color m_TextColor = kBlackColor;
    TextAlignment m_Alignment = TextAlignment::Left;
    double m_FontSize = 17;
    int m_Lines = 1;
};

// An image by its resource name, or a decoded picture; the stretch caps say
// which left and top columns stay unscaled.
class ImageView : public ColoredView
{
public:
    using ColoredView::ColoredView;
    const Image& image() const { return m_Picture; }
    void setImage(Image image) { m_Picture = std::move(image); }
    const std::string& imageName() const { return m_Image; }
    void setImageName(std::string name) { m_Image = std::move(name); }
    void setStretchCaps(int left, int top)
    {
        m_LeftCap = left;
        m_TopCap = top;
    }
    int leftCap() const { return m_LeftCap; }
    int topCap() const { return m_TopCap; }
    // Whether the image keeps its size, centred, instead of filling the view.
    bool centersImage() const { return m_Centered; }
    void setCentersImage(bool on) { m_Centered = on; }

private:
    std::string m_Image;
    Image m_Picture;
    int m_LeftCap = 0, m_TopCap = 0;
    bool m_Centered = false;
};

// Control states of a button's title and image.
enum class ControlState
{
    Normal,
    Highlighted,
    Disabled,
    Selected
};

class Button : public ColoredView
{
public:
    explicit Button(Rect frame = Rect());
    void setTitle(ControlState state, std::string title);
    // The title for the state, else the normal one.
    const std::string& title(ControlState state = ControlState::Normal) const;
    void setImageName(ControlState state, std::string name);
    const std::string& imageName(ControlState state = ControlState::Normal) const;
    // The background image of a state, stretched with its left and top caps.
    void setBackgroundImage(ControlState state, std::string name, int leftCap = 0, int topCap = 0);
    const std::string& backgroundImageName(ControlState state = ControlState::Normal) const;
    int backgroundLeftCap(ControlState state = ControlState::Normal) const { return m_BackgroundCaps[static_cast<int>(state)][0]; }
    int backgroundTopCap(ControlState state = ControlState::Normal) const { return m_BackgroundCaps[static_cast<int>(state)][1]; }
    // The title's colour of a state (else the normal one) and its font.
    void setTitleColor(ControlState state, Color color);
    Color titleColor(ControlState state = ControlState::Normal) const;
    double titleFontSize() const { return m_TitleFontSize; }
    bool titleBold() const { return m_TitleBold; }
    void setTitleFont(double size, bool bold = false)
    {
        m_TitleFontSize = size;
        m_TitleBold = bold;
    }
    EdgeInsets imageEdgeInsets() const { return m_ImageInsets; }
    void setImageEdgeInsets(EdgeInsets insets) { m_ImageInsets = insets; }
    // With title insets, picture and title are laid out as one group
    // centred in the bounds, each moved by half the difference of its
    // opposite insets (the title as wide as MeasureTextWidth of it). Without
    // them the picture sits at the left after its left inset and the title
    // beside it.
    EdgeInsets titleEdgeInsets() const { return m_TitleInsets; }
    void setTitleEdgeInsets(EdgeInsets insets) { m_TitleInsets = insets; }
    bool enabled() const { return m_Enabled; }
    void setEnabled(bool on) { m_Enabled = on; }
    bool selected() const { return m_Selected; }
    void setSelected(bool on) { m_Selected = on; }
    bool highlighted() const { return m_Highlighted; }
    // The touch-up-inside action.
    void setAction(std::function<void(Button&)> action) { m_Action = std::move(action); }
    // Runs the action as a completed tap would (nothing while disabled).
    void sendAction();

    View* hitTest(Point p) override;
    void touchesBegan(const TouchSet& touches, const TouchEvent& event) override;
    void touchesEnded(const TouchSet& touches, const TouchEvent& event) override;
    void touchesCancelled(const TouchSet& touches, const TouchEvent& event) override;

private:
    std::string m_Titles[4];
    std::string m_Images[4];
    std::string m_Backgrounds[4];
    int m_BackgroundCaps[4][2] = {};
    Color m_TitleColors[4] = {kWhiteColor, kClearColor, kClearColor, kClearColor};
    bool m_TitleColorSet[4] = {true, false, false, false};
    double m_TitleFontSize = 15;
    bool m_TitleBold = false;
    EdgeInsets m_ImageInsets;
    EdgeInsets m_TitleInsets;
    bool m_Enabled = true;
    bool m_Selected = false;
    bool m_Highlighted = false;
    std::function<void(Button&)> m_Action;
};

class WebView;

// What a web view tells its owner about each load.
class WebViewDelegate
{
public:
    virtual ~WebViewDelegate() = default;
    virtual void webViewDidStartLoad(WebView&) {}
    virtual void webViewDidFinishLoad(WebView&) {}
    virtual void webViewDidFailLoad(WebView&, const std::string& /*error*/) {}
};

// A web page view. A load fetches the address over http or https (TLS
// verified, as every request of the platform layer) and shows the page's
// title, or its plain text when it has none, in a label over the view. No
// script of a page is ever run and no sub-resource is fetched. A load fails
// for an empty or other address, a transport error or a status of 400 or
// more; the view then keeps what it showed.
class WebView : public ColoredView
{
public:
    explicit WebView(Rect frame = Rect());
    ~WebView() override;
    void loadURL(std::string url);
    const std::string& url() const { return m_Url; }
    int loadCount() const { return m_Loads; }
    bool scalesPageToFit() const { return m_ScalesToFit; }
    void setScalesPageToFit(bool on) { m_ScalesToFit = on; }
    // Not owned; the owner clears it before it goes.
    WebViewDelegate* delegate() const { return m_Delegate; }
    void setDelegate(WebViewDelegate* delegate) { m_Delegate = delegate; }
    bool isLoading() const { return m_Loader != nullptr; }
    // What the last finished load showed.
    const std::string& shownText() const { return m_Shown; }

    // The title of an HTML page, else its text without tags, scripts and
    // styles, spaces folded; a text of another kind as it came.
    static std::string displayTextOf(const std::string& body, const std::string& contentType);

private:
    struct Loader;
    friend struct Loader;
    void finished(int status, const std::string& body, const std::string& contentType, const std::string& error);

    std::string m_Url;
    std::string m_Shown;
    int m_Loads = 0;
    bool m_ScalesToFit = false;
    WebViewDelegate* m_Delegate = nullptr;
    std::unique_ptr<Loader> m_Loader;
    std::shared_ptr<Label> m_Text;
};
} // namespace plat
