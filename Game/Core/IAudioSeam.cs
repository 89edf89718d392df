// What the sound manager needs of the engine's audio, resources and frame
// loop. The engine side installs its own; until audio exists there the
// silent one finds no clips, so requests change the manager's state and
// play nothing.
using System;

public interface ISoundSource
{
    float volume { get; set; }
    // Puts the clip on the source and plays it from the start.
    void Play(object clip);
    // Plays the clip over whatever the source plays already.
    void PlayOneShot(object clip, float volumeScale);
}

public interface IAudioSeam
{
    // The engine's count of rendered frames.
    int FrameCount { get; }
    // True when every asset comes from the built-in resources.
    bool LocalResources { get; }
    // The manager on its holder object; null when the object is missing.
    SoundManager FindManager(string holderName);
    // The audio source on the manager's own object.
    ISoundSource MusicSource(SoundManager owner);
    // A new child of the manager's object, named after the index, carrying an
    // audio source that does not play on awake.
    ISoundSource AddEffectSource(SoundManager owner, int index);
    // The audio clip among the built-in resources at the path, or null.
    object LoadResourceClip(string path);
    // Whether the bundle registered under the name is loaded, and its main
    // asset as an audio clip (null when it has none).
    bool IsBundleLoaded(string name);
    object BundleClip(string name);
    // Fetches the bundle and calls done once it is registered.
    void FetchBundle(string name, string kind, Action done);
    // Runs the action on the next pass of the frame loop.
    void DelayCall(Action action);
}

public sealed class SilentAudio : IAudioSeam
{
    private sealed class SilentSource : ISoundSource
    {
        public float volume { get; set; }
        public void Play(object clip) { }
        public void PlayOneShot(object clip, float volumeScale) { }
    }

    public int FrameCount { get { return NuvraEngine.Time.frameCount; } }
    public bool LocalResources { get { return true; } }

    public SoundManager FindManager(string holderName)
    {
        NuvraEngine.GameObject holder = NuvraEngine.GameObject.Find(holderName);
        return holder == null ? null : holder.GetComponent<SoundManager>();
    }

    public ISoundSource MusicSource(SoundManager owner) { return new SilentSource(); }
    public ISoundSource AddEffectSource(SoundManager owner, int index) { return new SilentSource(); }
    public object LoadResourceClip(string path) { return null; }
    public bool IsBundleLoaded(string name) { return false; }
    public object BundleClip(string name) { return null; }
    public void FetchBundle(string name, string kind, Action done) { }
    public void DelayCall(Action action) { action(); }
}
