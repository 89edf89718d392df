using System;
using NUnit.Framework;

// The screen mask's state table, step by step: L lock, I lock with icon,
// U unlock, X unlock with the wait, S show waiting, H hide waiting, N the
// connection check, n its end, T<seconds> one frame of that long on the
// clock too, F<seconds> one frame of that long while the clock stands (the
// frames of a virtual clock outpacing a slow reply), G<seconds> one frame of
// that long on a game clock that follows the frames while real time stands;
// A and B a wait of one request each (a and b its reply), whose time-outs
// are listed after the disconnect reports.
[TestFixture]
public class MaskWindowTests
{
    private sealed class UnlockingController : GameController
    {
        public int disconnects;

        // The disconnect handling releases the lock first, as the game's does.
        public override void HandleDisconnect(bool reconnect)
        {
            disconnects++;
            MaskWindow.Unlock();
        }
    }

    private RecordingMaskWindow mask;
    private UnlockingController controller;
    private long gameClockMs;
    private string timedOut;
    private static readonly object RequestA = "A", RequestB = "B";

    [SetUp]
    public void SetUp()
    {
        TestWorld.Reset();
        gameClockMs = 0;
        timedOut = "";
        mask = RecordingMaskWindow.Install();
        controller = new UnlockingController();
        GameController.instance = controller;
    }

    private void Run(string steps)
    {
        foreach (string s in steps.Split(new[] { ' ' }, StringSplitOptions.RemoveEmptyEntries))
        {
            switch (s[0])
            {
                case 'L': MaskWindow.Lock(); break;
                case 'I': MaskWindow.LockEx(true); break;
                case 'U': MaskWindow.Unlock(); break;
                case 'X': MaskWindow.UnlockEx(true); break;
                case 'S': MaskWindow.ShowWaiting(); break;
                case 'H': MaskWindow.HideWaiting(); break;
                case 'N': MaskWindow.ShowWaitingNow(); break;
                case 'n': MaskWindow.HideWaitingNow(); break;
                case 'A': MaskWindow.ShowWaiting(RequestA, delegate { timedOut += "A"; }); break;
                case 'B': MaskWindow.ShowWaiting(RequestB, delegate { timedOut += "B"; }); break;
                case 'a': MaskWindow.HideWaiting(RequestA); break;
                case 'b': MaskWindow.HideWaiting(RequestB); break;
                case 'T':
                case 'F':
                case 'G':
                    float seconds = float.Parse(s.Substring(1), System.Globalization.CultureInfo.InvariantCulture);
                    if (s[0] == 'T') TestWorld.now += (long)(seconds * 1000f);
                    if (s[0] == 'G')
                    {
                        if (gameClockMs == 0) gameClockMs = TimeKit.NowMs;
                        gameClockMs += (long)(seconds * 1000f);
                        TimeKit.SetGameClock(delegate { return gameClockMs; });
                    }
                    mask.Tick(seconds);
                    break;
                default: throw new ArgumentException(s);
            }
        }
    }

    // Shown layers (lock, wait, icon), then the running countdowns (icon,
    // time-out), then the disconnect reports.
    private string State()
    {
        return (mask.IsLocked ? "L" : "-") + (mask.IsWaiting ? "W" : "-") + (mask.IsIconShown ? "I" : "-")
            + " " + (mask.iconDelay > 0 ? "d" : "-") + (mask.waitTimeout > 0 ? "t" : "-")
            + " " + controller.disconnects;
    }

    [TestCase(false, "U", "--- -- 0", TestName = "AnUnlockWithoutALockLeavesAllHidden")]
    [TestCase(false, "L L L U", "--- -- 0", TestName = "TheLockDoesNotCount")]
    [TestCase(true, "S L", "LW- dt 0", TestName = "ALockWhileARequestWaitsShowsBothBlockers")]
    [TestCase(true, "S L H", "L-- -- 0", TestName = "TheReplyHidesTheIconWhileTheLockStays")]
    [TestCase(true, "S U", "-W- dt 0", TestName = "AnUnlockWhileARequestWaitsLeavesTheWaitRunning")]
    [TestCase(true, "S I T0.016", "LWI -t 0", TestName = "ALockWithIconShowsItAtTheNextFrame")]
    [TestCase(true, "S I T0.016 H", "L-I -- 0", TestName = "TheIconOfALockWithIconOutlivesTheReply")]
    [TestCase(true, "S I T0.016 H U", "--- -- 0", TestName = "TheUnlockEndsTheKeptIcon")]
    [TestCase(true, "S T0.5", "-W- dt 0", TestName = "InGameTheIconWaitsLongerThanHalfASecond")]
    [TestCase(true, "S T0.5 T0.31", "-WI -t 0", TestName = "InGameTheIconShowsAfterEightTenths")]
    [TestCase(false, "S T0.011", "-WI -t 0", TestName = "BeforeLoginTheIconShowsAfterOneHundredth")]
    [TestCase(true, "S T1 S", "-WI dt 0", TestName = "ASecondWaitRestartsBothCountdownsAndKeepsTheIcon")]
    [TestCase(true, "L S T7.9", "LWI -t 0", TestName = "TheTimeOutHasNotFiredBeforeEightSeconds")]
    [TestCase(true, "L S T4 T4", "--- -- 1", TestName = "AnUnansweredRequestEndsInTheDisconnectHandlingAndLeavesNothingShown")]
    [TestCase(true, "S T8 H", "--- -- 1", TestName = "AReplyAfterTheTimeOutChangesNothing")]
    [TestCase(true, "L S F9", "LWI -t 0", TestName = "FramesThatOutpaceTheClockDoNotTimeTheWaitOut")]
    [TestCase(true, "L S F9 T4 T4", "--- -- 1", TestName = "TheTimeOutFiresOnceTheClockHasPassedItToo")]
    [TestCase(true, "L S F9 T4 H", "L-- -- 0", TestName = "AReplyWhileTheClockCatchesUpEndsTheWait")]
    [TestCase(true, "L S G9 G9", "LWI -t 0", TestName = "AGameClockThatFollowsTheFramesDoesNotTimeTheWaitOut")]
    [TestCase(true, "L S G9 T4 T4", "--- -- 1", TestName = "TheTimeOutOnAFrameClockFiresOnceRealTimeHasPassedIt")]
    [TestCase(true, "L S T1 X", "--- -- 0", TestName = "AnUnlockWithTheWaitEndsBoth")]
    [TestCase(true, "N", "-WI -- 0", TestName = "TheConnectionCheckShowsTheIconAtOnceWithoutATimeOut")]
    [TestCase(true, "N n", "--- -- 0", TestName = "TheCheckEndsWithThePingReply")]
    public void States(bool inGame, string steps, string expected)
    {
        mask.inGame = inGame;
        Run(steps);
        Assert.AreEqual(expected, State());
    }

    [TestCase(true, "A B a", "-W- d- 0 ", TestName = "OneRequestsReplyLeavesTheOtherWaiting")]
    [TestCase(true, "A B a b", "--- -- 0 ", TestName = "TheWaitEndsWithTheLastRequestsReply")]
    [TestCase(true, "A N n", "-WI d- 0 ", TestName = "APingsReplyLeavesARequestWaiting")]
    [TestCase(true, "S A a T9", "--- -- 0 ", TestName = "ARequestsReplyEndsTheWaitWithoutAnOwnerToo")]
    [TestCase(true, "S A B a", "-W- d- 0 ", TestName = "ARequestsReplyLeavesAnotherRequestWaiting")]
    [TestCase(true, "A T4 B T4.1", "-WI -- 0 A", TestName = "EachRequestTimesOutOnItsOwnClockAndAloneWithoutADisconnect")]
    [TestCase(true, "A T4 B T4.1 T4", "--- -- 0 AB", TestName = "TheLastRequestsTimeOutEndsTheWait")]
    [TestCase(true, "A F9 T4", "-WI -- 0 ", TestName = "ARequestsTimeOutWaitsForTheClockToo")]
    [TestCase(true, "A F9 T4 T4", "--- -- 0 A", TestName = "ARequestsTimeOutFiresOnceTheClockHasPassedIt")]
    [TestCase(true, "A a T9", "--- -- 0 ", TestName = "AnAnsweredRequestNeverTimesOut")]
    [TestCase(true, "S A H T9", "--- -- 0 ", TestName = "EndingEveryWaitEndsTheRequestsWaitsToo")]
    public void RequestWaits(bool inGame, string steps, string expected)
    {
        mask.inGame = inGame;
        Run(steps);
        Assert.AreEqual(expected, State() + " " + timedOut);
    }

    [Test]
    public void AnUnlockWithAMissingLayerDoesNothingAtAll()
    {
        mask.inGame = true;
        Run("I");
        mask.present[(int)MaskWindow.Layer.Wait] = false;
        Run("U");
        Assert.AreEqual(new object[] { true, true }, new object[] { mask.IsLocked, mask.keepIcon });
    }

    [Test]
    public void WithoutAMaskEveryOperationIsANoOp()
    {
        MaskWindow.instance = null;
        Assert.DoesNotThrow(delegate { Run("L I U X S H N n"); });
    }
}
