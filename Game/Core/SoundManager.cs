// Background music and short sound effects, addressed by clip id: the clip
// of id n is the asset named ClipPrefix + n, from the built-in resources or
// from the asset bundle of that name, fetched on first use. Music and
// effects have their own switches, kept in the player preferences. Audio
// reaches the engine through the seam in IAudioSeam.
using System.Collections.Generic;
using NuvraEngine;

public class SoundManager : MonoBehaviour
{
    public const string HolderName = "SoundManager";
    public const string MusicPref = "music_on";
    public const string SoundPref = "sound_on";
    public const string ClipPrefix = "sound/";
    public const string MusicBundleKind = "music";
    public const string SoundBundleKind = "sound";
    public const string SettingsLine = "sound settings loaded";
    public const float MusicVolume = 0.8f;
    // Music id 1 plays only once some other music has been asked for.
    public const int StartMusicId = 1;

    public static IAudioSeam audio = new SilentAudio();

    private static SoundManager instance;

    private List<int> loadingIds;
    private ISoundSource musicSource;
    private ISoundSource[] effectSources;
    public int currentMusicId;
    public int lastEffectId;
    public int lastEffectFrame;
    private bool musicRequested;
    public int effectSourceCount;
    private bool musicOn;
    private bool soundOn;
    private int nextEffectSource;

    public SoundManager()
    {
        effectSourceCount = 3;
    }

    public static SoundManager GetInstance()
    {
        if (instance == null) instance = audio.FindManager(HolderName);
        return instance;
    }

    public static void SetInstance(SoundManager manager)
    {
        instance = manager;
    }

    public void Awake()
    {
        // The kept manager plays on when the start scene loads again.
        if (instance != null && instance != this)
        {
            Destroy(gameObject);
            return;
        }
        DontDestroyOnLoad(gameObject);
    }

    public void Init()
    {
        musicSource = audio.MusicSource(this);
        effectSources = new ISoundSource[effectSourceCount];
        for (int i = 0; i < effectSourceCount; i++) effectSources[i] = audio.AddEffectSource(this, i);
        LoadSettings();
        if (!musicOn && musicSource != null) musicSource.volume = 0;
    }

    public void LoadSettings()
    {
        SetMusicOn(GamePrefs.GetInt(MusicPref, 1) == 1);
        SetSoundOn(GamePrefs.GetInt(SoundPref, 1) == 1);
        EngineLog.LogWarning(SettingsLine);
    }

    public bool IsMusicOn() { return musicOn; }
    public bool IsSoundOn() { return soundOn; }

    // Off keeps the music playing at volume 0, so switching on again does
    // not restart it.
    public void SetMusicOn(bool on)
    {
        GamePrefs.SetInt(MusicPref, on ? 1 : 0);
        musicOn = on;
        if (musicSource != null) musicSource.volume = on ? MusicVolume : 0;
    }

    public void SetSoundOn(bool on)
    {
        GamePrefs.SetInt(SoundPref, on ? 1 : 0);
        soundOn = on;
    }

    public void PlayMusic(int id)
    {
        if (id == StartMusicId && !musicRequested) return;
        musicRequested = true;
        if (musicSource == null || id == currentMusicId) return;
        currentMusicId = id;
        string name = ClipPrefix + id;
        audio.DelayCall(delegate
        {
            if (audio.LocalResources)
            {
                StartMusic(audio.LoadResourceClip(name));
                return;
            }
            if (audio.IsBundleLoaded(name))
            {
                StartMusic(audio.BundleClip(name));
                return;
            }
            audio.FetchBundle(name, MusicBundleKind, delegate { StartMusic(audio.BundleClip(name)); });
        });
    }

    private void StartMusic(object clip)
    {
        if (clip == null) return;
        musicSource.Play(clip);
        if (musicOn) musicSource.volume = MusicVolume;
    }

    // The same effect asked for twice in one rendered frame plays once. The
    // first request of an effect whose bundle is not loaded starts one fetch
    // and plays when it ends; requests while it loads are dropped.
    public void PlaySound(int id)
    {
        if (!soundOn) return;
        if (id == lastEffectId && audio.FrameCount == lastEffectFrame) return;
        string name = ClipPrefix + id;
        if (audio.LocalResources)
        {
            PlayEffect(id, audio.LoadResourceClip(name));
            return;
        }
        if (audio.IsBundleLoaded(name))
        {
            PlayEffect(id, audio.BundleClip(name));
            return;
        }
        if (loadingIds == null) loadingIds = new List<int>();
        if (loadingIds.Contains(id)) return;
        loadingIds.Add(id);
        audio.FetchBundle(name, SoundBundleKind, delegate
        {
            loadingIds.Remove(id);
            PlayEffect(id, audio.BundleClip(name));
        });
    }

    private void PlayEffect(int id, object clip)
    {
        if (clip == null || effectSources == null) return;
        lastEffectFrame = audio.FrameCount;
        lastEffectId = id;
        if (nextEffectSource >= effectSourceCount) nextEffectSource = 0;
        ISoundSource source = effectSources[nextEffectSource++];
        source.PlayOneShot(clip, 1f);
    }
}
