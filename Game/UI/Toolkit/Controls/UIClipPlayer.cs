// Plays an object's animation clips, or a state of its Animator, forward or
// backward on the toolkit's real-time clock, so that they run while the
// game's time scale is 0, and reports once when a play ends, optionally
// deactivating the object.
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
    public Animation clipAnimation;
    public Animator clipAnimator;
    public string animatorState = "";
    public ClipDirection lastDirection = ClipDirection.Alternate;
    public ClipDirection deactivateAfter = ClipDirection.Alternate;
    [System.NonSerialized] protected bool notifyPending;

    public static UIClipPlayer Play(Animation anim, ClipDirection direction)
    {
        return Play(anim, null, direction, DisabledTargetAction.Skip, ClipDirection.Alternate);
    }

    public static UIClipPlayer Play(Animation anim, string clipName, ClipDirection direction)
    {
        return Play(anim, clipName, direction, DisabledTargetAction.Skip, ClipDirection.Alternate);
    }

    public static UIClipPlayer Play(Animation anim, string clipName, ClipDirection direction,
                                    DisabledTargetAction whenDisabled, ClipDirection deactivateWhen)
    {
        if (anim == null) return null;
        UIClipPlayer player = PlayerFor(anim.gameObject, whenDisabled);
        if (player == null) return null;
        player.clipAnimation = anim;
        player.deactivateAfter = deactivateWhen;
        player.finishedCallbacks.Clear();
        player.PlayNamed(clipName, direction);
        player.SampleOnce();
        return player;
    }

    public static UIClipPlayer Play(Animator animator, string stateName, ClipDirection direction,
                                    DisabledTargetAction whenDisabled, ClipDirection deactivateWhen)
    {
        if (animator == null) return null;
        UIClipPlayer player = PlayerFor(animator.gameObject, whenDisabled);
        if (player == null) return null;
        player.clipAnimator = animator;
        player.deactivateAfter = deactivateWhen;
        player.finishedCallbacks.Clear();
        player.PlayNamed(stateName, direction);
        player.SampleOnce();
        return player;
    }

    // The player of the target's object, made there when missing; null for
    // an inactive target that is to be skipped. An activated target's
    // panels rebuild so that its widgets draw in this frame.
    private static UIClipPlayer PlayerFor(GameObject target, DisabledTargetAction whenDisabled)
    {
        if (!UIToolkitUtil.IsActiveObject(target))
        {
            if (whenDisabled != DisabledTargetAction.ActivateAndPlay) return null;
            UIToolkitUtil.SetObjectActive(target, true);
            UIPanel[] panels = target.GetComponentsInChildren<UIPanel>();
            for (int i = 0; i < panels.Length; ++i) panels[i].ForceRebuild();
        }
        UIClipPlayer player = target.GetComponent<UIClipPlayer>();
        return player != null ? player : target.AddComponent<UIClipPlayer>();
    }

    private void SampleOnce()
    {
        if (clipAnimation != null) clipAnimation.Sample();
        else if (clipAnimator != null) clipAnimator.Update(0f);
    }

    public void PlayNamed(string clipName, ClipDirection direction)
    {
        if (direction == ClipDirection.Alternate)
            direction = lastDirection == ClipDirection.Onward ? ClipDirection.Backward : ClipDirection.Onward;
        if (clipAnimation != null)
        {
            enabled = true;
            // The player advances the clips itself.
            clipAnimation.enabled = false;
            if (string.IsNullOrEmpty(clipName))
            {
                if (!clipAnimation.isPlaying) clipAnimation.Play();
            }
            else if (!clipAnimation.IsPlaying(clipName))
                clipAnimation.Play(clipName);
            foreach (AnimationState state in clipAnimation)
            {
                if (!string.IsNullOrEmpty(clipName) && state.name != clipName) continue;
                state.speed = Mathf.Abs(state.speed) * (float)direction;
                if (direction == ClipDirection.Backward && state.time == 0f) state.time = state.length;
                if (direction == ClipDirection.Onward && state.time == state.length) state.time = 0f;
            }
            lastDirection = direction;
            notifyPending = true;
            clipAnimation.Sample();
        }
        else if (clipAnimator != null)
        {
            if (enabled && isPlaying && animatorState == clipName)
            {
                lastDirection = direction;
                return;
            }
            enabled = true;
            notifyPending = true;
            lastDirection = direction;
            animatorState = clipName;
            clipAnimator.Play(clipName, 0, direction == ClipDirection.Onward ? 0f : 1f);
        }
    }

    public bool isPlaying
    {
        get
        {
            if (clipAnimation != null)
            {
                foreach (AnimationState state in clipAnimation)
                {
                    if (!clipAnimation.IsPlaying(state.name)) continue;
                    if (lastDirection == ClipDirection.Onward && state.time >= state.length) continue;
                    if (lastDirection == ClipDirection.Backward && state.time <= 0f) continue;
                    return true;
                }
                return false;
            }
            if (clipAnimator == null) return false;
            float t = playbackTime;
            return lastDirection == ClipDirection.Backward ? t != 0f : t != 1f;
        }
    }

    // The normalised time of the Animator's current state on its first
    // layer, held to 0..1.
    public float playbackTime
    {
        get
        {
            if (clipAnimator == null) return 0f;
            return Mathf.Clamp01(clipAnimator.GetCurrentAnimatorStateInfo(0).normalizedTime);
        }
    }

    // To the end of the current direction.
    public void Finish() { JumpToEndOf(ClipDirection.Onward); }

    // To the start of the current direction.
    public void Rewind() { JumpToEndOf(ClipDirection.Backward); }

    // Clips to their length (the Animator's state to 1) when the current
    // direction is the given one, else to 0; an alternating play's clips
    // stay where they are.
    private void JumpToEndOf(ClipDirection direction)
    {
        bool toEnd = lastDirection == direction;
        if (clipAnimation != null)
        {
            if (lastDirection == ClipDirection.Alternate) return;
            foreach (AnimationState state in clipAnimation)
                state.time = toEnd ? state.length : 0f;
        }
        else if (clipAnimator != null)
            clipAnimator.Play(animatorState, 0, toEnd ? 1f : 0f);
    }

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
        if (clipAnimator != null)
        {
            clipAnimator.Update(lastDirection == ClipDirection.Backward ? -delta : delta);
            if (isPlaying) return;
            clipAnimator.enabled = false;
            enabled = false;
        }
        else if (clipAnimation != null)
        {
            bool running = false;
            foreach (AnimationState state in clipAnimation)
            {
                if (!clipAnimation.IsPlaying(state.name)) continue;
                float step = state.speed * delta;
                float time = state.time + step;
                if (step < 0f)
                {
                    if (time > 0f) running = true;
                    else time = 0f;
                }
                else
                {
                    if (time < state.length) running = true;
                    else time = state.length;
                }
                state.time = time;
            }
            clipAnimation.Sample();
            if (running) return;
            enabled = false;
        }
        else
        {
            enabled = false;
            return;
        }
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
