// A flip-book: steps through sprite frames at a fixed rate, looping,
// forwards or (at a negative rate) backwards, on real or game time. The
// frame goes to the object's sprite renderer, or failing that to its
// sprite-asset image as the image's pending sprite.
using NuvraEngine;

public class UISpriteFrameAnimator : MonoBehaviour
{
    public Sprite[] frames;
    public SpriteRenderer spriteRenderer;
    public UISpriteAssetImage targetImage;
    // Frames per second; negative plays backwards, 0 stops.
    public int framesPerSecond = 20;
    public bool useRealTime = true;
    public int frameIndex = 0;
    public float nextFrameTime = 0f;

    private float Now()
    {
        return useRealTime ? UIUnscaledClock.now : Time.time;
    }

    private void Start()
    {
        spriteRenderer = GetComponent<SpriteRenderer>();
        targetImage = GetComponent<UISpriteAssetImage>();
        if (framesPerSecond > 0) nextFrameTime = Now() + 1f / framesPerSecond;
    }

    private void Update()
    {
        if (framesPerSecond == 0 || frames == null || frames.Length == 0) return;
        float now = Now();
        if (nextFrameTime >= now) return;
        // A late update steps one frame only.
        frameIndex = UIMathUtil.WrapIndex(framesPerSecond > 0 ? frameIndex + 1 : frameIndex - 1, frames.Length);
        nextFrameTime = now + Mathf.Abs(1f / framesPerSecond);
        Sprite frame = frames[frameIndex];
        if (spriteRenderer != null) spriteRenderer.sprite = frame;
        else if (targetImage != null) targetImage.pendingSprite = frame;
    }
}
