// The simple controls of the retained view layer: labels, image views,
// buttons and web views. Nothing here draws; each keeps what a screen sets
// on it (texts, images, colours, states), so that screens built from them can
// be checked, and buttons run their actions when touched or sent an action.
#pragma once

#include "PlatformKit/Views/Image.h"
#include "PlatformKit/Views/View.h"

#include <functional>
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

enum class TextAlignment
{
    Left,
    Center,
    Right
};

// Views that keep a background colour.
class ColoredView : public View
{
public:
    using View::View;
    Color backgroundColor() const { return m_Background; }
    void setBackgroundColor(Color c) { m_Background = c; }

private:
    Color m_Background = kClearColor;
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

private:
    std::string m_Image;
    Image m_Picture;
    int m_LeftCap = 0, m_TopCap = 0;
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
    bool enabled() const { return m_Enabled; }
    void setEnabled(bool on) { m_Enabled = on; }
    bool selected() const { return m_Selected; }
    void setSelected(bool on) { m_Selected = on; }
    bool highlighted() const { return m_Highlighted; }
    int tag() const { return m_Tag; }
    void setTag(int tag) { m_Tag = tag; }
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
    bool m_Enabled = true;
    bool m_Selected = false;
    bool m_Highlighted = false;
    int m_Tag = 0;
    std::function<void(Button&)> m_Action;
};

// A web page view. Pages are not fetched or drawn here; the view keeps the
// address it was asked to load.
class WebView : public ColoredView
{
public:
    using ColoredView::ColoredView;
    void loadURL(std::string url);
    const std::string& url() const { return m_Url; }
    int loadCount() const { return m_Loads; }
    bool scalesPageToFit() const { return m_ScalesToFit; }
    void setScalesPageToFit(bool on) { m_ScalesToFit = on; }

private:
    std::string m_Url;
    int m_Loads = 0;
    bool m_ScalesToFit = false;
};
} // namespace plat
