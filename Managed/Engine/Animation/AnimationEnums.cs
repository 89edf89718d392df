// The modes of legacy animation playback (WrapMode sits with the curves); their integer values pass to the
// engine unchanged.
namespace NuvraEngine
{
    public enum PlayMode
    {
        StopSameLayer = 0,
        StopAll = 4,
    }

    public enum QueueMode
    {
        CompleteOthers = 0,
        PlayNow = 2,
    }

    public enum AnimationBlendMode
    {
        Blend = 0,
        Additive = 1,
    }

    public enum AnimationCullingType
    {
        AlwaysAnimate = 0,
        BasedOnRenderers = 1,
        BasedOnClipBounds = 2,
        BasedOnUserBounds = 3,
    }

    // Kept for older scripts: 1 queues the named state, anything else plays it.
    public enum PlayStartMode
    {
        Immediately = 0,
        Queued = 1,
    }
}
