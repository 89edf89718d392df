// The holiday window's loading against the loopback game server: the
// activities' list, then the running holiday's state, then the content; a
// window closed before its list came back asks nothing more.
using NUnit.Framework;

[TestFixture]
public class HolidayWindowTests
{
    // The list names the holiday whose state is asked next.
    private const string ListReply =
        "{expect_exact, 'TimeActivityListCommand', []}.\n" +
        "{reply, [{'CommonReplyKey', {\"0\", {0, []}}}, {'PendingActivityKey', 4}]}.\n";

    [Test]
    public void AnOpenWindowAsksTheHolidaysStateAndThenFreesTheScreen()
    {
        string steps = ListReply +
            "{expect_exact, 'TimeActivityStateCommand', [{'IdKey', 4}]}.\n" +
            "{reply, [{'CommonReplyKey', {0, []}}]}.\n" +
            "{expect_silence, 300}.\n";
        PortSession.Run(steps, delegate(NetHarness net)
        {
            RecordingMaskWindow mask = RecordingMaskWindow.Install();
            HolidayWindow w = TestWorld.Open<HolidayWindow>();
            MaskWindow.Lock();
            w.Init();
            Assert.IsTrue(net.PumpUntil(delegate { return !mask.IsLocked; }), "the content frees the screen");
            net.PumpUntil(delegate { return false; }, 400);
        });
    }

    // Closed while its list was out, and the screen locked since by the
    // next tap: the list's answer sends no state request and leaves the
    // lock to its owner.
    [Test]
    public void AWindowClosedBeforeItsListCameBackAsksNothingMoreAndKeepsTheNextLock()
    {
        string steps = ListReply + "{expect_silence, 400}.\n";
        PortSession.Run(steps, delegate(NetHarness net)
        {
            RecordingMaskWindow mask = RecordingMaskWindow.Install();
            HolidayWindow w = TestWorld.Open<HolidayWindow>();
            w.Init();
            w.CloseWindow();
            MaskWindow.Lock();
            Assert.IsTrue(net.PumpUntil(delegate { return TimeActivityManager.GetInstance().pendingActivityId == 4; }), "the list's answer");
            net.PumpUntil(delegate { return false; }, 500);
            Assert.IsTrue(mask.IsLocked, "the next tap's lock stays");
        });
    }
}
