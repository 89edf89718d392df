// Fades an audio source's volume; the source plays only while audible.
using NuvraEngine;

public class UIVolumeAnimator : UIPropertyAnimator
{
    public float from = 1f;
    public float to = 1f;
    private AudioSource mSource;

    public AudioSource audioSource
    {
        get
        {
            if (mSource == null)
            {
                mSource = GetComponent<AudioSource>();
                if (mSource == null) mSource = GetComponentInChildren<AudioSource>();
                if (mSource == null)
                {
                    Debug.LogError("UIVolumeAnimator needs an AudioSource on its object or below", this);
                    enabled = false;
                }
            }
            return mSource;
        }
    }

    public float value
    {
        get { AudioSource s = audioSource; return s != null ? s.volume : 0f; }
        set { AudioSource s = audioSource; if (s != null) s.volume = value; }
    }

    public float volume { get { return value; } set { this.value = value; } }

    protected override void CaptureStartValue() { from = value; }
    protected override void CaptureEndValue() { to = value; }

    protected override void ApplyFactor(float v, bool isFinished)
    {
        value = from * (1f - v) + to * v;
        AudioSource s = mSource;
        if (s != null) s.enabled = s.volume > 0.01f;
    }

    // A duration of 0 or less shows the new volume at once.
    public static UIVolumeAnimator Begin(GameObject go, float duration, float targetVolume)
    {
        UIVolumeAnimator comp = Begin<UIVolumeAnimator>(go, duration);
        comp.from = comp.value;
        comp.to = targetVolume;
        comp.EndAtOnceIfInstant(duration);
        return comp;
    }
}
