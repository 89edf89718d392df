using System.Runtime.Serialization;
using NUnit.Framework;
using NuvraEngine;

[TestFixture]
public class ArenaGuessEventRelayTests
{
    // An arena window that keeps what its toggle handler was given.
    private class RecordingWindow : WindowBase
    {
        public int calls;
        public GameObject target;
        public bool state;

        public override void ToggleChanged(GameObject toggle, bool on)
        {
            calls++;
            target = toggle;
            state = on;
        }
    }

    // A managed stand-in for a scene object: only its identity is compared.
    private static GameObject AnObject()
    {
        return (GameObject)FormatterServices.GetUninitializedObject(typeof(GameObject));
    }

    [TestCase(true)]
    [TestCase(false)]
    public void TheEventReachesTheWindowWithBothArgumentsUnchanged(bool state)
    {
        RecordingWindow window = new RecordingWindow { state = !state };
        ArenaGuessEventRelay relay = new ArenaGuessEventRelay { window = window };
        GameObject tab = AnObject();
        relay.OnEvent(tab, state);
        Assert.AreEqual(1, window.calls);
        Assert.AreSame(tab, window.target);
        Assert.AreEqual(state, window.state);
    }

    [Test]
    public void ARelayWithoutALiveWindowPassesNothingOn()
    {
        new ArenaGuessEventRelay().OnEvent(AnObject(), true);
        RecordingWindow gone = new RecordingWindow { isDestroyed = true };
        new ArenaGuessEventRelay { window = gone }.OnEvent(AnObject(), true);
        Assert.AreEqual(0, gone.calls);
    }
}
