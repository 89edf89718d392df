// Scripted touches: batches split so that no phase is lost, touches in a
// view's coordinates, tap counts and timestamps, and a touch the window
// loses without an end.
#include "PlatformKit/Input/TouchInjector.h"
#include "PlatformKit/Views/Window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace TouchInjectorTests
{
class EventLog : public plat::View
{
public:
    using plat::View::View;
    std::vector<std::string> events;
    void record(const char* phase, const plat::TouchSet& touches, const plat::TouchEvent& event)
    {
        std::string e = std::string(phase) + " n=" + std::to_string(touches.size()) + " all=" + std::to_string(event.allTouches().size());
        for (plat::Touch* t : touches)
        {
            plat::Point p = t->locationInView(this);
            e += " [" + std::to_string(t->identifier()) + " " + std::to_string(int(p.x)) + "," + std::to_string(int(p.y)) + " taps " +
                 std::to_string(t->tapCount()) + " t " + std::to_string(int(t->timestamp() * 1000)) + "]";
        }
        events.push_back(e);
    }
    void touchesBegan(const plat::TouchSet& t, const plat::TouchEvent& e) override { record("began", t, e); }
    void touchesMoved(const plat::TouchSet& t, const plat::TouchEvent& e) override { record("moved", t, e); }
    void touchesEnded(const plat::TouchSet& t, const plat::TouchEvent& e) override { record("ended", t, e); }
    void touchesCancelled(const plat::TouchSet& t, const plat::TouchEvent& e) override { record("cancelled", t, e); }
};
} // namespace TouchInjectorTests

TEST(TouchInjector, BatchesDeliverOneChangePerTouchPerEvent)
{
    plat::Window window(plat::Rect(0, 0, 320, 480));
    auto view = std::make_shared<TouchInjectorTests::EventLog>(plat::Rect(20, 40, 200, 200));
    view->setMultipleTouchEnabled(true);
    window.addSubview(view);
    plat::TouchInjector inject(window);

    inject.beginBatch();
    inject.at(0.5).beginInView(1, *view, {10, 10}, 2).begin(2, {30, 50}).end(1).hold(2);
    EXPECT_TRUE(view->events.empty()); // nothing until send
    inject.send();
    inject.at(0.25).move(2, {40, 60}); // time never goes back
    EXPECT_EQ(view->events, (std::vector<std::string>{
                                "began n=2 all=2 [1 10,10 taps 2 t 500] [2 10,10 taps 1 t 500]",
                                // The end of 1 and the hold of 2 share the second event.
                                "moved n=1 all=2 [2 10,10 taps 1 t 500]",
                                "ended n=1 all=2 [1 10,10 taps 2 t 500]",
                                "moved n=1 all=1 [2 20,20 taps 1 t 500]",
                            }));
}

TEST(TouchInjector, DroppedTouchIsMissingFromTheNextEvent)
{
    plat::Window window(plat::Rect(0, 0, 320, 480));
    auto view = std::make_shared<TouchInjectorTests::EventLog>(plat::Rect(0, 0, 320, 480));
    view->setMultipleTouchEnabled(true);
    window.addSubview(view);
    plat::TouchInjector inject(window);
    inject.begin(1, {1, 1}).begin(2, {2, 2});
    inject.drop(1);
    inject.move(2, {3, 3});
    inject.end(1); // no longer down: nothing to end
    ASSERT_EQ(view->events.size(), 3u);
    EXPECT_EQ(view->events[2], "moved n=1 all=1 [2 3,3 taps 1 t 0]");
    EXPECT_EQ(window.trackedTouchCount(), 1u);
}
