// The immediate-mode GUI's clip stack (nested, scrolled areas and the GUI
// matrix), the layout of a style's image and text inside its padding, the
// state a style shows, the vertical visibility test of its drawing, and the
// engine's own button and toggle.
#include "Runtime/Core/Input/InputEvent.h"
#include "Runtime/Core/Math/Matrix4x4f.h"
#include "Runtime/IMGUI/GUIClip.h"
#include "Runtime/IMGUI/GUIControls.h"
#include "Runtime/IMGUI/ImmediateGUIManager.h"
#include "Runtime/IMGUI/GUIMaterials.h"
#include "Runtime/IMGUI/ImmediateGUIState.h"
#include "Runtime/IMGUI/GUIStyle.h"
#include "Tests/Runtime/Core/Transfer/TransferTestSupport.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace GUIClipAndStyleTestsDetail
{
    std::vector<float> Values(const Rectf& r) { return { r.x, r.y, r.width, r.height }; }
    std::vector<float> Values(const Vector2f& v) { return { v.x, v.y }; }
}

TEST(GUIClipStack, NestedAreasClipToTheirParentAndConvertBothWays)
{
    using namespace GUIClipAndStyleTestsDetail;
    GUIClipStack stack;
    InputEvent event;
    event.type = InputEvent::kMouseDown;
    event.mousePosition = Vector2f(30.0f, 20.0f);
    stack.BeginOnGUI(event);
    stack.Push(event, Rectf(0, 0, 60, 60), Vector2f(0, 0), Vector2f(0, 0), false);
    // A child sticking out left of its parent is cut there and scrolled by
    // what was cut.
    stack.Push(event, Rectf(-20, 5, 100, 50), Vector2f(0, 0), Vector2f(0, 0), false);
    ASSERT_NE(stack.GetTop(), nullptr);
    EXPECT_EQ(Values(stack.GetTop()->physicalRect), std::vector<float>({ 0, 5, 60, 50 }));
    EXPECT_EQ(Values(stack.GetTop()->scrollOffset), std::vector<float>({ -20, 0 }));
    // The event's pointer is local to the top area while GUI code runs.
    EXPECT_EQ(Values(event.mousePosition), std::vector<float>({ 50, 15 }));
    EXPECT_TRUE(stack.GetEnabled());
    // Points go back and forth; rectangles convert with different scrolls.
    const Vector2f local(7.0f, 9.0f);
    EXPECT_EQ(Values(stack.Clip(stack.Unclip(local))), Values(local));
    EXPECT_EQ(Values(stack.Unclip(Rectf(1, 2, 3, 4))), std::vector<float>({ -19, 7, 3, 4 }));
    stack.Pop(event);
    // A child wholly right of its parent has no width.
    stack.Push(event, Rectf(80, 0, 10, 10), Vector2f(0, 0), Vector2f(0, 0), false);
    EXPECT_EQ(stack.GetTop()->physicalRect.width, 0.0f);
    EXPECT_FALSE(stack.GetEnabled());
    stack.Pop(event);
    stack.Pop(event);

    // Popping the root is refused; the root stays.
    LogCapture log;
    stack.Pop(event);
    EXPECT_TRUE(log.Contains("Invalid GUIClip stack popping")) << log.Text();
    EXPECT_EQ(stack.GetDepth(), 1u);
    stack.EndOnGUI(event);
    EXPECT_EQ(Values(event.mousePosition), std::vector<float>({ 30, 20 }));
}

TEST(GUIClipStack, UnbalancedPushesAreReportedOnceAndAZeroScaleMatrixRefused)
{
    GUIClipStack stack;
    InputEvent event;
    event.type = InputEvent::kRepaint;
    stack.BeginOnGUI(event);
    stack.Push(event, Rectf(0, 0, 10, 10), Vector2f(0, 0), Vector2f(0, 0), false);
    stack.Push(event, Rectf(0, 0, 5, 5), Vector2f(0, 0), Vector2f(0, 0), false);
    LogCapture log;
    stack.EndOnGUI(event);
    const std::string text = log.Text();
    const std::string message = "You are pushing more GUIClips than you are popping";
    ASSERT_NE(text.find(message), std::string::npos) << text;
    EXPECT_EQ(text.find(message, text.find(message) + 1), std::string::npos) << text;
    EXPECT_EQ(stack.GetDepth(), 2u);

    Matrix4x4f flat;
    flat.SetIdentity();
    flat.Get(2, 2) = 0.0f;
    EXPECT_FALSE(stack.SetMatrix(&event, flat));
    EXPECT_TRUE(log.Contains("Did you scale by 0 on Z-axis?")) << log.Text();
    EXPECT_EQ(stack.GetMatrix().Get(2, 2), 1.0f);
}

TEST(GUIClipStack, TheClipTextureMatrixPutsTheVisibleRectOnTheTexturesInside)
{
    // The clip texture is 16 texels wide with a transparent one-texel border:
    // the visible rectangle's edges land on 1/16 and 15/16, outside it on
    // the border or beyond.
    struct Case
    {
        Rectf visible;
        Vector2f point;
        float u, v;
    };
    const Case cases[] = {
        { Rectf(-10, 20, 100, 50), Vector2f(-10, 20), 0.0625f, 0.0625f },
        { Rectf(-10, 20, 100, 50), Vector2f(90, 70), 0.9375f, 0.9375f },
        { Rectf(-10, 20, 100, 50), Vector2f(40, 45), 0.5f, 0.5f },
        { Rectf(0, 0, 640, 960), Vector2f(-64, 960 + 96), 0.0625f - 0.0875f, 0.9375f + 0.0875f },
        // An empty rectangle shows nothing: every point maps past the border.
        { Rectf(0, 0, 0, 0), Vector2f(0, 0), -1.0f, -1.0f },
        { Rectf(5, 5, 0, 10), Vector2f(5, 5), -1.0f, 0.0625f },
    };
    for (const Case& c : cases)
    {
        const Matrix4x4f m = GUIClipTextureMatrix(c.visible);
        const float u = m.Get(0, 0) * c.point.x + m.Get(0, 1) * c.point.y + m.Get(0, 3);
        const float v = m.Get(1, 0) * c.point.x + m.Get(1, 1) * c.point.y + m.Get(1, 3);
        EXPECT_NEAR(u, c.u, 1e-5f) << c.visible.x << "," << c.visible.width;
        EXPECT_NEAR(v, c.v, 1e-5f) << c.visible.y << "," << c.visible.height;
        EXPECT_TRUE(std::isfinite(u) && std::isfinite(v));
        // The z row is constant 1, w stays 1.
        EXPECT_EQ(m.Get(2, 2), 0.0f);
        EXPECT_EQ(m.Get(2, 3), 1.0f);
        EXPECT_EQ(m.Get(3, 3), 1.0f);
    }
}

TEST(GUIStyleLayout, ImagesScaleIntoTheContentAndAlignOnWholePixels)
{
    using namespace GUIClipAndStyleTestsDetail;
    struct Case
    {
        const char* what;
        Rectf content;
        Vector2f image;
        Vector2f text;
        int imagePosition;
        int alignment;
        std::vector<float> imageRect;
        std::vector<float> textRect;
    };
    const Case cases[] = {
        // A 64 x 64 image beside 100-pixel text in an 80-pixel content is
        // scaled to nothing; the text starts at the content's left edge.
        { "scaled away", Rectf(0, 0, 80, 64), Vector2f(64, 64), Vector2f(100, 16), kImageLeft, 0,
            { 0, 0, 0, 0 }, { 0, 0, 100, 16 } },
        // Image left of text, one pixel between them.
        { "side by side", Rectf(0, 0, 200, 40), Vector2f(20, 20), Vector2f(50, 10), kImageLeft, 0,
            { 0, 0, 20, 20 }, { 21, 5, 50, 10 } },
        // Centred with an odd free width: a whole pixel.
        { "centred", Rectf(0, 0, 101, 20), Vector2f(0, 0), Vector2f(50, 20), kTextOnly, 4,
            { 0, 0, 0, 0 }, { 26, 0, 50, 20 } },
        // An image above the text, both centred across the total width.
        { "above", Rectf(10, 10, 100, 100), Vector2f(20, 30), Vector2f(40, 10), kImageAbove, 0,
            { 20, 10, 20, 30 }, { 10, 40, 40, 10 } },
        // An image alone shrinks to fit, keeping its shape.
        { "image only", Rectf(0, 0, 50, 100), Vector2f(100, 100), Vector2f(0, 0), kImageOnly, 0,
            { 0, 0, 50, 50 }, { 0, 0, 0, 0 } },
    };
    for (const Case& c : cases)
    {
        const GUIContentLayout layout =
            LayoutGUIContent(c.content, c.image, c.text, c.imagePosition, c.alignment, Vector2f(0, 0));
        EXPECT_EQ(Values(layout.imageRect), c.imageRect) << c.what;
        EXPECT_EQ(Values(layout.textRect), c.textRect) << c.what;
    }
}

TEST(GUIStyleDrawing, StatesWithoutBackgroundsFallBackAndHiddenControlsDrawNothing)
{
    ImmediateGUIState& state = GetGUIState();
    GUIStyle style;
    // No state has a background: hover and focus never show.
    EXPECT_EQ(&style.GetGUIStyleState(true, true, false, true), &style.states[GUIStyle::kNormal]);
    EXPECT_EQ(&style.GetGUIStyleState(true, false, true, false), &style.states[GUIStyle::kOnNormal]);
    state.enabled = false;
    EXPECT_EQ(&style.GetGUIStyleState(true, true, false, false), &style.states[GUIStyle::kNormal]);
    state.enabled = true;

    // Drawing happens on repaint only, and not for a control wholly above
    // the visible rectangle.
    GUIServices* previous = GetGUIServices();
    SetGUIServices(nullptr);
    RegisterGUIModule();
    GetGUIServices()->CreateGUIManager();
    InputEvent event;
    event.type = InputEvent::kMouseDown;
    state.currentEvent = &event;
    state.clipStack.BeginOnGUI(event);
    state.clipStack.Push(event, Rectf(0, 100, 200, 100), Vector2f(0, 0), Vector2f(0, 0), false);
    GUIContent none;
    style.Draw(Rectf(0, 10, 50, 20), none, false, false, false, false);
    EXPECT_TRUE(GetGUIManagerPtr()->GetDrawRecords().empty());
    event.type = InputEvent::kRepaint;
    style.Draw(Rectf(0, -40, 50, 20), none, false, false, false, false);
    EXPECT_TRUE(GetGUIManagerPtr()->GetDrawRecords().empty());
    style.fixedWidth = 30;
    style.Draw(Rectf(10.4f, 10.6f, 50, 20), none, false, false, false, false);
    ASSERT_EQ(GetGUIManagerPtr()->GetDrawRecords().size(), 1u);
    const GUIDrawRecord& drawn = GetGUIManagerPtr()->GetDrawRecords().front();
    // Whole pixels inside the area, logged on the screen (the area starts at y 100).
    EXPECT_EQ((std::vector<float>{ drawn.x, drawn.y, drawn.width, drawn.height }),
        (std::vector<float>{ 10, 111, 30, 20 }));
    state.currentEvent = nullptr;
    GetGUIServices()->DestroyGUIManager();
    SetGUIServices(previous);
}

TEST(GUINativeControls, ButtonsClickOnReleaseInsideOrSpaceAndTogglesInvert)
{
    ImmediateGUIState& state = GetGUIState();
    state = ImmediateGUIState();
    state.onGUIDepth = 1;
    state.currentIDList = &state.idLists[1];
    GUIStyle style;
    GUIContent content;
    const Rectf rect(10, 10, 50, 20);
    InputEvent event;
    state.currentEvent = &event;
    auto pass = [&](int type, float x, float y, uint16_t character = 0) {
        event = InputEvent();
        event.type = type;
        event.mousePosition = Vector2f(x, y);
        event.character = character;
        state.clipStack.BeginOnGUI(event);
        state.currentIDList->BeginPass();
        const bool clicked = GUIControls::DoButton(rect, content, style);
        state.clipStack.EndOnGUI(event);
        return clicked;
    };
    // Press inside, release outside: the hot control is let go, no click.
    EXPECT_FALSE(pass(InputEvent::kMouseDown, 20, 20));
    EXPECT_NE(state.hotControl, 0);
    EXPECT_EQ(event.type, InputEvent::kUsed);
    EXPECT_FALSE(pass(InputEvent::kMouseUp, 200, 200));
    EXPECT_EQ(state.hotControl, 0);
    // Press and release inside: a click that marks the GUI changed.
    pass(InputEvent::kMouseDown, 20, 20);
    EXPECT_TRUE(pass(InputEvent::kMouseUp, 21, 21));
    EXPECT_TRUE(state.changed);
    // Space clicks the button with keyboard focus, and only that one.
    EXPECT_FALSE(pass(4, 0, 0, 32));
    state.keyboardControl = state.idLists[1].entries.front().id;
    EXPECT_TRUE(pass(4, 0, 0, 32));

    // A toggle inverts on a click and keeps its value otherwise.
    event = InputEvent();
    event.type = InputEvent::kMouseDown;
    event.mousePosition = Vector2f(20, 20);
    state.clipStack.BeginOnGUI(event);
    EXPECT_TRUE(GUIControls::DoToggle(rect, 77, true, content, style));
    event.type = InputEvent::kMouseUp;
    EXPECT_FALSE(GUIControls::DoToggle(rect, 77, true, content, style));
    state.clipStack.EndOnGUI(event);
    state = ImmediateGUIState();
}

// A style is stored as its fields in the order skins keep them; a stored
// style read back is the style that was written, except the content's
// scroll, which is never stored.
TEST(GUIStyleStorage, StoresItsFieldsInOrderAndReadsBackAllButTheClipOffset)
{
    using namespace TransferTestSupport;
    GUIStyle style;
    TypeTree tree;
    {
        TypeTreeTransfer transfer(tree, kNoTransferFlags, &style, static_cast<int>(sizeof(style)));
        transfer.OpenNode("Base", "GUIStyle", &style, 0);
        style.Transfer(transfer);
        transfer.CloseNode();
    }
    std::vector<std::string> names;
    for (const TypeTree& child : tree.m_Children)
        names.push_back(std::string(child.m_Name.c_str()) + ":" + child.m_Type.c_str());
    const std::vector<std::string> expected = {"m_Name:string", "m_Normal:GUIStyleState", "m_Hover:GUIStyleState",
        "m_Active:GUIStyleState", "m_Focused:GUIStyleState", "m_OnNormal:GUIStyleState", "m_OnHover:GUIStyleState",
        "m_OnActive:GUIStyleState", "m_OnFocused:GUIStyleState", "m_Border:RectOffset", "m_Margin:RectOffset",
        "m_Padding:RectOffset", "m_Overflow:RectOffset", "m_Font:PPtr<Font>", "m_FontSize:int", "m_FontStyle:int",
        "m_Alignment:int", "m_WordWrap:bool", "m_RichText:bool", "m_TextClipping:int", "m_ImagePosition:int",
        "m_ContentOffset:Vector2f", "m_FixedWidth:float", "m_FixedHeight:float", "m_StretchWidth:bool",
        "m_StretchHeight:bool"};
    EXPECT_EQ(names, expected);
    ASSERT_NE(FindTypeTreeNodeByPath(tree, "m_OnFocused.m_TextColor.a"), nullptr);
    EXPECT_STREQ(FindTypeTreeNodeByPath(tree, "m_OnFocused.m_Background")->m_Type.c_str(), "PPtr<Texture2D>");
    EXPECT_STREQ(FindTypeTreeNodeByPath(tree, "m_Overflow")->m_Children.back().m_Name.c_str(), "m_Bottom");
    EXPECT_NE(FindTypeTreeNodeByPath(tree, "m_ContentOffset.y"), nullptr);

    style.name = "toggle";
    for (int i = 0; i < 8; ++i)
    {
        style.states[i].background = PPtr<Texture2D>(100 + 2 * i);
        style.states[i].textColor = ColorRGBA(0.1f * i, 0.5f, 1.0f, 0.25f);
    }
    for (int i = 0; i < 4; ++i)
        style.offsets[i] = RectOffset{i, i + 10, i + 20, i + 30};
    style.font = PPtr<Font>(42);
    style.fontSize = 13;
    style.fontStyle = 2;
    style.alignment = 4;
    style.wordWrap = true;
    style.richText = false;
    style.clipping = 1;
    style.imagePosition = kImageAbove;
    style.contentOffset = Vector2f(3.0f, -4.0f);
    style.clipOffset = Vector2f(7.0f, 8.0f);
    style.fixedWidth = 20.0f;
    style.fixedHeight = 15.0f;
    style.stretchWidth = false;
    style.stretchHeight = true;
    const Bytes bytes = WriteBytes(kNoTransferFlags, [&](BinaryWriteTransfer& transfer) { style.Transfer(transfer); });
    EXPECT_EQ(bytes.size() % 4, 0u);

    GUIStyle back;
    const ReadResult read = ReadBytes(bytes, kNoTransferFlags, [&](BinaryReadTransfer& transfer) { back.Transfer(transfer); }, 16);
    EXPECT_FALSE(read.error);
    EXPECT_EQ(read.consumed, bytes.size());
    EXPECT_EQ(back.name, "toggle");
    for (int i = 0; i < 8; ++i)
    {
        EXPECT_EQ(back.states[i].background.GetInstanceID(), 100 + 2 * i);
        EXPECT_FLOAT_EQ(back.states[i].textColor.r, 0.1f * i);
        EXPECT_FLOAT_EQ(back.states[i].textColor.a, 0.25f);
    }
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ(back.offsets[i].left, i);
        EXPECT_EQ(back.offsets[i].bottom, i + 30);
    }
    EXPECT_EQ(back.font.GetInstanceID(), 42);
    EXPECT_EQ(back.fontSize, 13);
    EXPECT_EQ(back.fontStyle, 2);
    EXPECT_EQ(back.alignment, 4);
    EXPECT_TRUE(back.wordWrap);
    EXPECT_FALSE(back.richText);
    EXPECT_EQ(back.clipping, 1);
    EXPECT_EQ(back.imagePosition, kImageAbove);
    EXPECT_EQ(back.contentOffset.y, -4.0f);
    EXPECT_EQ(back.clipOffset.x, 0.0f);
    EXPECT_EQ(back.fixedWidth, 20.0f);
    EXPECT_EQ(back.fixedHeight, 15.0f);
    EXPECT_FALSE(back.stretchWidth);
    EXPECT_TRUE(back.stretchHeight);
}
