// Touch delivery from a window: a touch goes to the view it began in, with
// the changed set and all touches, and the multi-touch and exclusive-touch
// rules decide which new touches are tracked.
#include "PlatformKit/Input/Touch.h"
#include "PlatformKit/Views/Window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace WindowTouchTests
{
// Records each delivery as "phase:count/all" and the touch locations.
class RecordingView : public plat::View
{
public:
    using plat::View::View;
    std::vector<std::string> calls;
    std::vector<plat::Point> locations;

    void record(const char* phase, const plat::TouchSet& touches, const plat::TouchEvent& event)
    {
        calls.push_back(std::string(phase) + ":" + std::to_string(touches.size()) + "/" + std::to_string(event.allTouches().size()));
        for (plat::Touch* t : touches)
            locations.push_back(t->locationInView(this));
    }
    void touchesBegan(const plat::TouchSet& t, const plat::TouchEvent& e) override { record("began", t, e); }
    void touchesMoved(const plat::TouchSet& t, const plat::TouchEvent& e) override { record("moved", t, e); }
    void touchesEnded(const plat::TouchSet& t, const plat::TouchEvent& e) override { record("ended", t, e); }
    void touchesCancelled(const plat::TouchSet& t, const plat::TouchEvent& e) override { record("cancelled", t, e); }
};

plat::TouchInput In(int64_t id, plat::TouchPhase phase, double x, double y)
{
    return plat::TouchInput{id, phase, {x, y}, 0, 1};
}
} // namespace WindowTouchTests

TEST(WindowTouches, TouchStaysWithItsViewAndEndsInOneEvent)
{
    using WindowTouchTests::In;
    auto window = std::make_shared<plat::Window>(plat::Rect(0, 0, 320, 480));
    auto left = std::make_shared<WindowTouchTests::RecordingView>(plat::Rect(0, 0, 160, 480));
    auto right = std::make_shared<WindowTouchTests::RecordingView>(plat::Rect(160, 0, 160, 480));
    window->addSubview(left);
    window->addSubview(right);
    left->setMultipleTouchEnabled(true);

    window->sendTouches({In(1, plat::TouchPhase::Began, 10, 20)});
    // Moving across into the right view still goes to the left one.
    window->sendTouches({In(1, plat::TouchPhase::Moved, 200, 30)});
    // Began and ended of two touches in one event.
    window->sendTouches({In(2, plat::TouchPhase::Began, 170, 40), In(1, plat::TouchPhase::Ended, 210, 30)});
    window->sendTouches({In(2, plat::TouchPhase::Cancelled, 170, 40)});

    EXPECT_EQ(left->calls, (std::vector<std::string>{"began:1/1", "moved:1/1", "ended:1/2"}));
    EXPECT_EQ(right->calls, (std::vector<std::string>{"began:1/2", "cancelled:1/1"}));
    ASSERT_EQ(left->locations.size(), 3u);
    EXPECT_EQ(left->locations[1], (plat::Point{200, 30}));
    EXPECT_EQ(right->locations[0], (plat::Point{10, 40})); // in the right view's own coordinates
    EXPECT_EQ(window->trackedTouchCount(), 0u);
    // Changes for touches that are not down are ignored.
    window->sendTouches({In(9, plat::TouchPhase::Moved, 1, 1)});
    EXPECT_EQ(left->calls.size(), 3u);
}

TEST(WindowTouches, MultiTouchAndExclusiveTouchDecideWhichTouchesAreTracked)
{
    using WindowTouchTests::In;
    auto window = std::make_shared<plat::Window>(plat::Rect(0, 0, 320, 480));
    auto single = std::make_shared<WindowTouchTests::RecordingView>(plat::Rect(0, 0, 100, 100));
    auto exclusive = std::make_shared<WindowTouchTests::RecordingView>(plat::Rect(100, 0, 100, 100));
    auto multi = std::make_shared<WindowTouchTests::RecordingView>(plat::Rect(200, 0, 100, 100));
    for (auto& v : {single, exclusive, multi})
        window->addSubview(v);
    exclusive->setExclusiveTouch(true);
    multi->setMultipleTouchEnabled(true);

    window->sendTouches({In(1, plat::TouchPhase::Began, 10, 10)});
    window->sendTouches({In(2, plat::TouchPhase::Began, 20, 20)}); // single view already touched
    window->sendTouches({In(3, plat::TouchPhase::Began, 150, 10)}); // exclusive view while another is touched
    window->sendTouches({In(4, plat::TouchPhase::Began, 210, 10), In(5, plat::TouchPhase::Began, 220, 10)});
    EXPECT_EQ(single->calls, (std::vector<std::string>{"began:1/1"}));
    EXPECT_TRUE(exclusive->calls.empty());
    EXPECT_EQ(multi->calls, (std::vector<std::string>{"began:2/3"}));
    EXPECT_EQ(window->trackedTouchCount(), 3u);

    window->cancelAllTouches(1.0);
    EXPECT_EQ(window->trackedTouchCount(), 0u);
    // An exclusive view that is touched keeps every other view out.
    window->sendTouches({In(6, plat::TouchPhase::Began, 150, 10)});
    window->sendTouches({In(7, plat::TouchPhase::Began, 210, 10)});
    EXPECT_EQ(exclusive->calls, (std::vector<std::string>{"began:1/1"}));
    EXPECT_EQ(window->trackedTouchCount(), 1u);
    // A begin for a number that is still down cancels the old touch first.
    window->sendTouches({In(6, plat::TouchPhase::Began, 160, 20)});
    EXPECT_EQ(exclusive->calls, (std::vector<std::string>{"began:1/1", "cancelled:1/1", "began:1/1"}));
}

TEST(WindowTouches, DefaultHandlersPassTouchesToTheSuperview)
{
    using WindowTouchTests::In;
    auto window = std::make_shared<plat::Window>(plat::Rect(0, 0, 320, 480));
    auto parent = std::make_shared<WindowTouchTests::RecordingView>(plat::Rect(0, 0, 320, 480));
    auto child = std::make_shared<plat::View>(plat::Rect(10, 10, 50, 50));
    window->addSubview(parent);
    parent->addSubview(child);
    window->sendTouches({In(1, plat::TouchPhase::Began, 20, 20)});
    window->sendTouches({In(1, plat::TouchPhase::Stationary, 20, 20)});
    window->sendTouches({In(1, plat::TouchPhase::Ended, 20, 20)});
    EXPECT_EQ(parent->calls, (std::vector<std::string>{"began:1/1", "moved:1/1", "ended:1/1"}));
}

// A passing-through view taken away under a finger (a banner whose time
// is up) still passes the rest of the touch to the view it lay in, which had
// its begin; the view it is moved into afterwards gets none of it.
TEST(WindowTouches, AViewTakenAwayDuringATouchPassesItsEndToItsFormerSuperview)
{
    using WindowTouchTests::In;
    auto window = std::make_shared<plat::Window>(plat::Rect(0, 0, 320, 480));
    auto parent = std::make_shared<WindowTouchTests::RecordingView>(plat::Rect(0, 0, 320, 480));
    auto banner = std::make_shared<plat::View>(plat::Rect(20, 50, 280, 50));
    window->addSubview(parent);
    parent->addSubview(banner);
    const struct
    {
        plat::TouchPhase last;
        const char* call;
    } cases[] = {{plat::TouchPhase::Ended, "ended:1/1"}, {plat::TouchPhase::Cancelled, "cancelled:1/1"}};
    for (const auto& c : cases)
    {
        parent->calls.clear();
        parent->addSubview(banner);
        window->sendTouches({In(1, plat::TouchPhase::Began, 296, 60)});
        banner->removeFromSuperview();
        window->sendTouches({In(1, plat::TouchPhase::Moved, 297, 61)});
        window->sendTouches({In(1, c.last, 297, 61)});
        EXPECT_EQ(parent->calls, (std::vector<std::string>{"began:1/1", "moved:1/1", c.call})) << c.call;
        EXPECT_EQ(window->trackedTouchCount(), 0u);
    }
    // Its next touch, once it lies elsewhere, goes up its new chain.
    auto other = std::make_shared<WindowTouchTests::RecordingView>(plat::Rect(0, 0, 320, 480));
    window->addSubview(other);
    other->addSubview(banner);
    parent->calls.clear();
    window->sendTouches({In(2, plat::TouchPhase::Began, 296, 60)});
    window->sendTouches({In(2, plat::TouchPhase::Ended, 296, 60)});
    EXPECT_TRUE(parent->calls.empty());
    EXPECT_EQ(other->calls, (std::vector<std::string>{"began:1/1", "ended:1/1"}));
}

TEST(WindowTouches, ViewDroppedDuringAGestureStillGetsTheEnd)
{
    using WindowTouchTests::In;
    // Hands its calls over when it is finally destroyed.
    struct DroppedView : WindowTouchTests::RecordingView
    {
        std::vector<std::string>* out = nullptr;
        using WindowTouchTests::RecordingView::RecordingView;
        ~DroppedView() override { *out = calls; }
    };
    std::vector<std::string> finalCalls;
    auto window = std::make_shared<plat::Window>(plat::Rect(0, 0, 320, 480));
    auto view = std::make_shared<DroppedView>(plat::Rect(0, 0, 100, 100));
    view->out = &finalCalls;
    std::weak_ptr<DroppedView> watch = view;
    window->addSubview(view);
    window->sendTouches({In(1, plat::TouchPhase::Began, 10, 10)});
    view->removeFromSuperview();
    view.reset();
    ASSERT_FALSE(watch.expired()); // the touch holds it
    window->sendTouches({In(1, plat::TouchPhase::Ended, 10, 10)});
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(finalCalls, (std::vector<std::string>{"began:1/1", "ended:1/1"}));
}
