// Plays an object's animation clips forward or backward on the toolkit's
// real-time clock and reports once when a play ends, optionally
// deactivating the object. A legacy Animation plays its clip forward or
// backward through its states; any other behaviour counts as not playing,
// so its play ends in the next frame with its report.
using System.Collections.Generic;
using NuvraEngine;

public class UIClipPlayer : MonoBehaviour
{
    public enum ClipDirection
    {
        Backward = -1,
        Alternate = 0,
        Onward = 1,
    }

    public enum DisabledTargetAction
    {
        Skip = 0,
        ActivateAndPlay = 1,
    }

    public static UIClipPlayer current;

    public List<UIEventCallback> finishedCallbacks = new List<UIEventCallback>();
    public GameObject legacyReceiver;
    public string legacyFunctionName;
    public Behaviour clipAnimation;
    public Behaviour clipAnimator;
    public string animatorState = "";
    public ClipDirection lastDirection = ClipDirection.Alternate;
    public ClipDirection deactivateAfter = ClipDirection.Alternate;
    [System.NonSerialized] protected bool notifyPending;

    public static UIClipPlayer Play(Behaviour anim, ClipDirection direction)
    {
        return Play(anim, null, direction, DisabledTargetAction.Skip, ClipDirection.Alternate);
    }

    public static UIClipPlayer Play(Behaviour anim, string clipName, ClipDirection direction)
    {
        return Play(anim, clipName, direction, DisabledTargetAction.Skip, ClipDirection.Alternate);
    }

    public static UIClipPlayer Play(Behaviour anim, string clipName, ClipDirection direction,
                                    DisabledTargetAction whenDisabled, ClipDirection deactivateWhen)
    {
        if (anim == null) return null;
        if (!UIToolkitUtil.IsActiveObject(anim.gameObject))
        {
            if (whenDisabled != DisabledTargetAction.ActivateAndPlay) return null;
            UIToolkitUtil.SetObjectActive(anim.gameObject, true);
            UIPanel[] panels = anim.gameObject.GetComponentsInChildren<UIPanel>();
            for (int i = 0; i < panels.Length; ++i) panels[i].ForceRebuild();
        }
        UIClipPlayer player = anim.GetComponent<UIClipPlayer>();
        if (player == null) player = anim.gameObject.AddComponent<UIClipPlayer>();
        player.clipAnimation = anim;
        player.deactivateAfter = deactivateWhen;
        player.finishedCallbacks.Clear();
        player.PlayNamed(clipName, direction);
        return player;
    }

    public void PlayNamed(string clipName, ClipDirection direction)
    {
        if (direction == ClipDirection.Alternate)
            direction = lastDirection == ClipDirection.Onward ? ClipDirection.Backward : ClipDirection.Onward;
        if (clipAnimation == null && clipAnimator == null) return;
        enabled = true;
        lastDirection = direction;
        notifyPending = true;
        if (clipAnimator != null && clipAnimation == null) animatorState = clipName;
        Animation legacy = clipAnimation as Animation;
        if (legacy == null) return;
        if (string.IsNullOrEmpty(clipName)) legacy.Play();
        else legacy.Play(clipName);
        foreach (AnimationState state in legacy)
        {
            if (!legacy.IsPlaying(state.name)) continue;
            float speed = Mathf.Abs(state.speed);
            state.speed = direction == ClipDirection.Backward ? -speed : speed;
            if (direction == ClipDirection.Backward && state.time == 0f) state.time = state.length;
        }
    }

    public bool isPlaying
    {
        get
        {
            Animation legacy = clipAnimation as Animation;
            return legacy != null && legacy.isPlaying;
        }
    }

    public float playbackTime { get { return lastDirection == ClipDirection.Backward ? 0f : 1f; } }

    public void Finish() { }
    public void Rewind() { }

    private void Start()
    {
        if (legacyReceiver != null && UIEventCallback.IsValid(finishedCallbacks))
        {
            legacyReceiver = null;
            legacyFunctionName = null;
        }
    }

    private void Update()
    {
        float delta = UIUnscaledClock.delta;
        if (delta == 0f) return;
        if (isPlaying) return;
        enabled = false;
        if (!notifyPending) return;
        notifyPending = false;
        if (current == null)
        {
            current = this;
            try
            {
                UIEventCallback.Execute(finishedCallbacks);
                if (legacyReceiver != null && !string.IsNullOrEmpty(legacyFunctionName))
                    legacyReceiver.SendMessage(legacyFunctionName, SendMessageOptions.DontRequireReceiver);
            }
            finally
            {
                current = null;
            }
        }
        if (deactivateAfter != ClipDirection.Alternate && deactivateAfter == lastDirection)
            UIToolkitUtil.SetObjectActive(gameObject, false);
    }
}
