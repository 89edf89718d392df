// The sound manager's engine side for tests: clips are their asset names,
// every play is recorded, bundle fetches wait until the test finishes them
// and the frame count is the test's.
using System;
using System.Collections.Generic;

public sealed class RecordingAudio : IAudioSeam
{
    public sealed class Source : ISoundSource
    {
        private readonly RecordingAudio owner;
        private readonly string name;
        public float volume { get; set; }

        public Source(RecordingAudio owner, string name)
        {
            this.owner = owner;
            this.name = name;
            volume = 1;
        }

        public void Play(object clip) { owner.plays.Add(name + ":" + clip); }
        public void PlayOneShot(object clip, float volumeScale) { owner.plays.Add(name + ":" + clip); }
    }

    public readonly List<string> plays = new List<string>();
    public readonly List<string> fetches = new List<string>();
    public readonly HashSet<string> missing = new HashSet<string>();
    public readonly HashSet<string> loadedBundles = new HashSet<string>();
    private readonly List<KeyValuePair<string, Action>> pending = new List<KeyValuePair<string, Action>>();
    public int frame;
    public bool local = true;
    // The holder object exists unless a test removes it.
    public bool holderExists = true;
    public Source music;

    public int FrameCount { get { return frame; } }
    public bool LocalResources { get { return local; } }

    public SoundManager FindManager(string holderName)
    {
        if (!holderExists) return null;
        SoundManager m = new SoundManager();
        m.Init();
        return m;
    }

    public ISoundSource MusicSource(SoundManager owner) { return music = new Source(this, "music"); }
    public ISoundSource AddEffectSource(SoundManager owner, int index) { return new Source(this, "effect" + index); }
    public object LoadResourceClip(string path) { return missing.Contains(path) ? null : path; }
    public bool IsBundleLoaded(string name) { return loadedBundles.Contains(name); }
    public object BundleClip(string name) { return loadedBundles.Contains(name) && !missing.Contains(name) ? "bundle:" + name : null; }

    public void FetchBundle(string name, string kind, Action done)
    {
        fetches.Add(kind + ":" + name);
        pending.Add(new KeyValuePair<string, Action>(name, done));
    }

    // Ends every fetch in flight: the bundles are now loaded.
    public void FinishFetches()
    {
        List<KeyValuePair<string, Action>> now = new List<KeyValuePair<string, Action>>(pending);
        pending.Clear();
        foreach (KeyValuePair<string, Action> p in now)
        {
            loadedBundles.Add(p.Key);
            p.Value();
        }
    }

    public void DelayCall(Action action) { action(); }
}
