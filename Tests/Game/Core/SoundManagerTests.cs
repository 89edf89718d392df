using System.Collections.Generic;
using NUnit.Framework;

[TestFixture]
public class SoundManagerTests
{
    private RecordingAudio audio;
    private SoundManager m;

    [SetUp]
    public void SetUp()
    {
        TestWorld.Reset();
        audio = TestWorld.Audio;
        m = SoundManager.GetInstance();
    }

    private static string Clip(int id) { return SoundManager.ClipPrefix + id; }

    [Test]
    public void FreshPreferencesSwitchBothOnAndSwitchesAreStored()
    {
        Assert.IsTrue(m.IsMusicOn() && m.IsSoundOn());
        m.SetSoundOn(false);
        m.SetMusicOn(false);
        SoundManager again = new SoundManager();
        again.Init();
        Assert.IsFalse(again.IsMusicOn() || again.IsSoundOn(), "read back from the preferences");
        Assert.AreEqual(0f, audio.music.volume);
    }

    [Test]
    public void MusicOffKeepsPlayingSilentlyAndOnDoesNotRestart()
    {
        m.PlayMusic(7);
        m.SetMusicOn(false);
        Assert.AreEqual(0f, audio.music.volume);
        m.SetMusicOn(true);
        m.PlayMusic(7);
        Assert.AreEqual(SoundManager.MusicVolume, audio.music.volume);
        CollectionAssert.AreEqual(new[] { "music:" + Clip(7) }, audio.plays);
    }

    [Test]
    public void FirstMusicIdOnePlaysOnlyAfterOtherMusic()
    {
        m.PlayMusic(1);
        CollectionAssert.IsEmpty(audio.plays);
        m.PlayMusic(3);
        m.PlayMusic(1);
        CollectionAssert.AreEqual(new[] { "music:" + Clip(3), "music:" + Clip(1) }, audio.plays);
    }

    [Test]
    public void EffectsRotateOverThreeSourcesAndRepeatsInOneFrameAreDropped()
    {
        foreach (int id in new[] { 10, 10, 11, 12, 13 }) m.PlaySound(id);
        audio.frame++;
        m.PlaySound(13);
        m.PlaySound(99);
        CollectionAssert.AreEqual(new[]
        {
            "effect0:" + Clip(10), "effect1:" + Clip(11), "effect2:" + Clip(12), "effect0:" + Clip(13),
            "effect1:" + Clip(13),
        }, audio.plays.GetRange(0, 5));
        Assert.AreEqual(6, audio.plays.Count);
        audio.missing.Add(Clip(50));
        m.PlaySound(50);
        Assert.AreEqual(6, audio.plays.Count, "a missing clip plays nothing");
        m.SetSoundOn(false);
        m.PlaySound(51);
        Assert.AreEqual(6, audio.plays.Count);
    }

    [Test]
    public void AnEffectWhoseBundleIsLoadingIsFetchedOnceAndPlayedLate()
    {
        audio.local = false;
        m.PlaySound(600014);
        m.PlaySound(600014);
        CollectionAssert.AreEqual(new[] { SoundManager.SoundBundleKind + ":" + Clip(600014) }, audio.fetches);
        CollectionAssert.IsEmpty(audio.plays);
        audio.FinishFetches();
        audio.frame++;
        m.PlaySound(600014);
        CollectionAssert.AreEqual(new[] { "effect0:bundle:" + Clip(600014), "effect1:bundle:" + Clip(600014) }, audio.plays);
        Assert.AreEqual(1, audio.fetches.Count, "a loaded bundle is not fetched again");
    }

    [Test]
    public void MusicFromAFetchedBundleAndAMissingHolder()
    {
        audio.local = false;
        m.PlayMusic(4);
        audio.FinishFetches();
        CollectionAssert.AreEqual(new[] { "music:bundle:" + Clip(4) }, audio.plays);

        SoundManager.SetInstance(null);
        audio.holderExists = false;
        Assert.IsNull(SoundManager.GetInstance());
    }

    [Test]
    public void DelayedPlayerPlaysAtOnceWithoutDelayAndNothingBelowIdOne()
    {
        new DelayedSoundPlayer { soundId = 0 }.Start();
        new DelayedSoundPlayer { soundId = 8, delay = 0 }.Start();
        CollectionAssert.AreEqual(new List<string> { "effect0:" + Clip(8) }, audio.plays);
    }
}
