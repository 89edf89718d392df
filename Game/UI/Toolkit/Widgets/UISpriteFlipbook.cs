// Animates a sprite widget through the sprites of its sheet whose names
// start with a prefix, in name order, at a number of frames per second of
// real time, once or looping.
using System.Collections.Generic;
using NuvraEngine;

public class UISpriteFlipbook : MonoBehaviour
{
    [SerializeField] protected string mFramePrefix = "";
    public UIAtlasSprite target;
    [System.NonSerialized] protected List<string> frameNames = new List<string>();
    [SerializeField] protected int mFrameRate = 30;
    [SerializeField] protected bool mLooping = true;
    public bool snapSize = true;
    [System.NonSerialized] protected float frameTimer;
    [System.NonSerialized] protected int frameIndex;
    [System.NonSerialized] protected bool mRunning = true;

    public int frameCount { get { return frameNames.Count; } }
    public int frameRate { get { return mFrameRate; } set { mFrameRate = value; } }
    public bool looping { get { return mLooping; } set { mLooping = value; } }
    public bool running { get { return mRunning; } }
    public IList<string> frames { get { return frameNames.AsReadOnly(); } }

    public string framePrefix
    {
        get { return mFramePrefix; }
        set
        {
            if (string.Equals(mFramePrefix, value, System.StringComparison.Ordinal)) return;
            mFramePrefix = value;
            RebuildFrameList();
        }
    }

    public void RebuildFrameList()
    {
        if (target == null) target = GetComponent<UIAtlasSprite>();
        frameNames.Clear();
        if (target == null || target.sheet == null) return;
        List<UISpriteData> sprites = target.sheet.spriteList;
        for (int i = 0; i < sprites.Count; ++i)
        {
            string n = sprites[i].name;
            if (string.IsNullOrEmpty(mFramePrefix) || (n != null && n.StartsWith(mFramePrefix, System.StringComparison.Ordinal)))
                frameNames.Add(n);
        }
        // The same order on every machine, whatever its language.
        frameNames.Sort(System.StringComparer.InvariantCulture);
    }

    public void Restart()
    {
        mRunning = true;
        frameIndex = 0;
        if (target == null || frameNames.Count == 0) return;
        target.spriteName = frameNames[0];
        if (snapSize) target.MakePixelPerfect();
    }

    protected virtual void Update()
    {
        if (!mRunning || frameNames.Count <= 1 || !Application.isPlaying || mFrameRate <= 0) return;
        frameTimer += UIUnscaledClock.delta;
        float rate = 1f / mFrameRate;
        if (frameTimer <= rate) return;
        frameTimer = rate > 0f ? frameTimer - rate : 0f;
        if (++frameIndex >= frameNames.Count)
        {
            frameIndex = 0;
            mRunning = mLooping;
        }
        if (!mRunning || target == null) return;
        target.spriteName = frameNames[frameIndex];
        if (snapSize) target.MakePixelPerfect();
    }

    protected virtual void Start() { RebuildFrameList(); }
}
