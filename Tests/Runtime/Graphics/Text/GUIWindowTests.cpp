// Immediate-mode windows: declaration and the modal slot, ordering and focus
// by presses, pruning on layout, moved rects surviving the next declaration,
// the modal window swallowing pointer events, and the bounds of all windows.
#include "Runtime/Core/Input/InputEvent.h"
#include "Runtime/IMGUI/ImmediateGUIState.h"
#include "Runtime/IMGUI/GUIWindows.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"

#include <gtest/gtest.h>

namespace GUIWindowTestsDetail
{
    std::vector<int> g_Ran;
    void Record(GUIWindowList&, GUIWindow& window, InputEvent&) { g_Ran.push_back(window.id); }

    Matrix4x4f Identity()
    {
        Matrix4x4f m;
        m.SetIdentity();
        return m;
    }

    Rectf Declare(GUIWindowList& list, int id, Rectf r, bool modal = false)
    {
        GUIContent title;
        title.text = u"title";
        return list.DoWindow(id, r, title, false, modal, Identity(), true);
    }

    InputEvent At(int type, float x, float y)
    {
        InputEvent e;
        e.type = type;
        e.mousePosition = Vector2f(x, y);
        return e;
    }

    std::vector<int> Order(const GUIWindowList& list)
    {
        std::vector<int> ids;
        for (auto& w : list.GetWindows())
            ids.push_back(w->id);
        return ids;
    }

    std::vector<float> Values(const Rectf& r) { return { r.x, r.y, r.width, r.height }; }
}

TEST(GUIWindows, PressesFocusAndRaiseWindowsAndLayoutPrunesTheUndeclared)
{
    using namespace GUIWindowTestsDetail;
    GetGUIState() = ImmediateGUIState();
    GUIWindowList list;
    Declare(list, 1, Rectf{0, 0, 100, 100});
    Declare(list, 2, Rectf{50, 50, 100, 100});
    InputEvent layout = At(InputEvent::kLayout, 0, 0);
    g_Ran.clear();
    list.EndWindows(layout, false, Record);
    EXPECT_EQ(Order(list), std::vector<int>({ 1, 2 }));
    EXPECT_EQ(g_Ran, std::vector<int>({ 1, 2 }));

    // A press where both overlap goes to the front one; a press on the back
    // one raises and focuses it; a press on nothing clears focus.
    InputEvent press = At(InputEvent::kMouseDown, 75, 75);
    g_Ran.clear();
    list.BeginWindows(press, false, Record);
    EXPECT_EQ(g_Ran, std::vector<int>({ 1 }));
    EXPECT_EQ(list.GetFocusedWindowID(), 1);
    press = At(InputEvent::kMouseDown, 140, 140);
    list.BeginWindows(press, false, Record);
    EXPECT_EQ(list.GetFocusedWindowID(), 2);
    EXPECT_EQ(Order(list), std::vector<int>({ 2, 1 }));
    press = At(InputEvent::kMouseDown, 500, 500);
    list.BeginWindows(press, false, Record);
    EXPECT_EQ(list.GetFocusedWindowID(), -1);

    // Repaint draws back to front.
    InputEvent repaint = At(InputEvent::kRepaint, 0, 0);
    g_Ran.clear();
    list.EndWindows(repaint, false, Record);
    EXPECT_EQ(g_Ran, std::vector<int>({ 1, 2 }));

    // Window 2 has focus and is not declared in the next layout pass: it
    // goes, and focus with it.
    list.FocusWindow(2);
    layout = At(InputEvent::kLayout, 0, 0);
    list.BeginWindows(layout, false, Record);
    Declare(list, 1, Rectf{0, 0, 100, 100});
    list.EndWindows(layout, false, Record);
    EXPECT_EQ(Order(list), std::vector<int>({ 1 }));
    EXPECT_EQ(list.GetFocusedWindowID(), -1);
    EXPECT_EQ(Values(list.GetWindowRect(2)), std::vector<float>({ 0, 0, 0, 0 }));

    // A moved window keeps its rect over the script's next declaration only.
    list.MoveWindow(1, Rectf{10, 20, 100, 100});
    EXPECT_EQ(Values(Declare(list, 1, Rectf{0, 0, 100, 100})), std::vector<float>({ 10, 20, 100, 100 }));
    EXPECT_EQ(Values(Declare(list, 1, Rectf{0, 0, 100, 100})), std::vector<float>({ 0, 0, 100, 100 }));

    list.BringWindowToBack(1);
    Declare(list, 3, Rectf{-200, -200, 50, 50});
    list.BringWindowToFront(3);
    EXPECT_EQ(Values(list.GetWindowsBounds()), std::vector<float>({ -200, -200, 300, 300 }));
    GUIWindowList alone;
    Declare(alone, 7, Rectf{-200, -200, 50, 50});
    EXPECT_EQ(Values(alone.GetWindowsBounds()), std::vector<float>({ -200, -200, 200, 200 }));
    EXPECT_EQ(Values(GUIWindowList().GetWindowsBounds()), std::vector<float>({ 0, 0, 0, 0 }));
}

TEST(GUIWindows, OneModalWindowTakesThePointerAlone)
{
    using namespace GUIWindowTestsDetail;
    GetGUIState() = ImmediateGUIState();
    GUIWindowList list;
    Declare(list, 1, Rectf{0, 0, 100, 100});
    Declare(list, 2, Rectf{200, 0, 100, 100});
    // An ordinary window declared modal leaves the ordinary list.
    Declare(list, 2, Rectf{200, 0, 100, 100}, true);
    ASSERT_NE(list.GetModalWindow(), nullptr);
    EXPECT_EQ(list.GetModalWindow()->id, 2);
    EXPECT_EQ(Order(list), std::vector<int>({ 1 }));
    {
        LogCapture log;
        EXPECT_EQ(Values(Declare(list, 9, Rectf{1, 2, 3, 4}, true)), std::vector<float>({ 1, 2, 3, 4 }));
        EXPECT_NE(log.Text().find("You cannot show two modal windows at once"), std::string::npos);
        EXPECT_EQ(list.Find(9), nullptr);
        Declare(list, 1, Rectf{0, 0, 100, 100}, true);
        EXPECT_NE(log.Text().find("Attempting to show modal windows at once; the newer windows will not be modal"),
                  std::string::npos);
        EXPECT_EQ(list.GetModalWindow()->id, 2);
    }

    // A press over the ordinary window still goes to the modal one, which
    // keeps focus, and everything after it sees the press ignored.
    g_Ran.clear();
    InputEvent press = At(InputEvent::kMouseDown, 50, 50);
    list.BeginWindows(press, false, Record);
    EXPECT_EQ(g_Ran, std::vector<int>({ 2 }));
    EXPECT_EQ(press.type, 11);
    list.FocusWindow(1);
    EXPECT_EQ(list.GetFocusedWindowID(), 2);
    // A drag while a control is hot stays a drag; without one it is ignored.
    GetGUIState().hotControl = 5;
    InputEvent drag = At(InputEvent::kMouseDrag, 50, 50);
    list.BeginWindows(drag, false, Record);
    EXPECT_EQ(drag.type, InputEvent::kMouseDrag);
    GetGUIState().hotControl = 0;
    list.BeginWindows(drag, false, Record);
    EXPECT_EQ(drag.type, 11);
    // Showing all, the window under the pointer gets the press.
    g_Ran.clear();
    press = At(InputEvent::kMouseDown, 50, 50);
    list.BeginWindows(press, true, Record);
    EXPECT_EQ(g_Ran, std::vector<int>({ 1 }));
    EXPECT_EQ(press.type, InputEvent::kMouseDown);

    // Undeclared on layout, the modal window goes.
    InputEvent layout = At(InputEvent::kLayout, 0, 0);
    list.BeginWindows(layout, false, Record);
    Declare(list, 1, Rectf{0, 0, 100, 100});
    list.EndWindows(layout, false, Record);
    EXPECT_EQ(list.GetModalWindow(), nullptr);
    GetGUIState() = ImmediateGUIState();
}
