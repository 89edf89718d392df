// Animation triggers on an object with a legacy Animation and no clip: the
// clip player ends such a play in the next frame and reports it. Then the
// clip player on a clip made here, while the game's time stands still: it
// runs on the toolkit's own clock forward to the clip's end, back to its
// start, deactivating the object at that end, skips or wakes an inactive
// target and jumps to the end by Finish; and a state of an Animator whose
// controller comes from an asset bundle, onward and back.
using System.Collections;
using NuvraEngine;

namespace ToolkitTest
{
    public partial class InputScenarios
    {
        private IEnumerator ClipTriggerChecks()
        {
            GameObject go = Plain("ClipTrigger");
            Animation anim = go.AddComponent<Animation>();
            UIAnimationTrigger t = go.AddComponent<UIAnimationTrigger>();
            t.trigger = UITriggerEvent.Hover;
            int reports = 0;
            UIEventCallback.Add(t.finishedCallbacks, delegate { reports += UIAnimationTrigger.current == t ? 1 : 100; });
            yield return null;
            Check(t.targetAnimation == anim && !anim.enabled, "the trigger takes the object's animation and keeps it from playing by itself");
            go.SendMessage("OnHover", true);
            go.SendMessage("OnHover", true);
            yield return StartCoroutine(Frames(3));
            Check(reports == 1, "a hover trigger plays once for two enters and reports it, not " + reports);
            go.SendMessage("OnClick");
            go.SendMessage("OnHover", false);
            yield return StartCoroutine(Frames(3));
            Check(reports == 2, "a click does not play a hover trigger, its exit does: " + reports);
            Check(UIAnimationTrigger.current == null, "no trigger is current after its report");
            NuvraEngine.Object.Destroy(go);
            Say("animation trigger reports " + reports);

            GameObject mover = Plain("ClipPlayerMover");
            Animation slide = mover.AddComponent<Animation>();
            AnimationClip clip = new AnimationClip();
            clip.SetCurve("", typeof(Transform), "localPosition.x", AnimationCurve.Linear(0f, 0f, 0.1f, 100f));
            slide.AddClip(clip, "slide");
            float timeScale = Time.timeScale;
            Time.timeScale = 0f;
            int ends = 0;
            UIClipPlayer player = UIClipPlayer.Play(slide, "slide", UIClipPlayer.ClipDirection.Onward);
            UIEventCallback.Add(player.finishedCallbacks, delegate { ends += UIClipPlayer.current == player ? 1 : 100; });
            Check(player != null && player.isPlaying && player.enabled && !slide.enabled && mover.transform.localPosition.x == 0f,
                "a play starts the clip at its start, the player advancing it in place of the animation");
            int frames = 0;
            for (; player.isPlaying && frames < 300; ++frames) yield return null;
            yield return null;
            Check(mover.transform.localPosition.x == 100f && ends == 1 && !player.enabled && frames > 1,
                "with the time scale at 0 it runs to the clip's end over " + frames + " frames and reports once: x=" +
                mover.transform.localPosition.x + ", reports " + ends);

            ends = 0;
            player = UIClipPlayer.Play(slide, "slide", UIClipPlayer.ClipDirection.Alternate, UIClipPlayer.DisabledTargetAction.Skip,
                UIClipPlayer.ClipDirection.Backward);
            UIEventCallback.Add(player.finishedCallbacks, delegate { ends++; });
            Check(player.lastDirection == UIClipPlayer.ClipDirection.Backward, "the alternate direction after an onward play is backward");
            for (frames = 0; player.isPlaying && frames < 300; ++frames) yield return null;
            yield return null;
            Check(mover.transform.localPosition.x == 0f && ends == 1 && !mover.activeSelf,
                "back to the start, reported, and the object deactivated at a backward end: x=" + mover.transform.localPosition.x);

            Check(UIClipPlayer.Play(slide, "slide", UIClipPlayer.ClipDirection.Onward) == null && !mover.activeSelf,
                "an inactive target is skipped: no player, still inactive");
            player = UIClipPlayer.Play(slide, "slide", UIClipPlayer.ClipDirection.Onward, UIClipPlayer.DisabledTargetAction.ActivateAndPlay,
                UIClipPlayer.ClipDirection.Alternate);
            Check(player != null && mover.activeSelf && player.isPlaying, "an inactive target is woken and played when asked");
            player.Finish();
            yield return null;
            yield return null;
            Check(mover.transform.localPosition.x == 100f && !player.isPlaying && !player.enabled,
                "Finish jumps to the end of the play: x=" + mover.transform.localPosition.x);
            NuvraEngine.Object.Destroy(mover);
            Say("clip player ran to its end");

            yield return StartCoroutine(AnimatorStateChecks());
            Time.timeScale = timeScale;
        }

        // An Animator's state from the bundle of animator states: onward to its
        // end while the game's time stands still, then back to its start.
        private IEnumerator AnimatorStateChecks()
        {
            AssetBundle states = AssetBundle.CreateFromFile(Application.streamingAssetsPath + "/toolkitstates.nuvra3d");
            RuntimeAnimatorController controller = states == null ? null
                : states.Load("assets/toolkit/facestates.controller", typeof(RuntimeAnimatorController)) as RuntimeAnimatorController;
            Check(controller != null, "the animator states' bundle holds its controller");
            if (controller == null) yield break;
            GameObject holder = Plain("ClipPlayerAnimator");
            Transform face = Plain("Face").transform;
            face.parent = holder.transform;
            face.localPosition = Vector3.zero;
            Animator animator = holder.AddComponent<Animator>();
            animator.runtimeAnimatorController = controller;
            yield return null;

            int ends = 0;
            UIClipPlayer player = UIClipPlayer.Play(animator, "Slide", UIClipPlayer.ClipDirection.Onward,
                UIClipPlayer.DisabledTargetAction.Skip, UIClipPlayer.ClipDirection.Backward);
            Check(player != null && player.isPlaying && player.playbackTime == 0f && face.localPosition.x == 0f,
                "an Animator's play starts its state at normalised time 0: x=" + (player == null ? -1f : face.localPosition.x));
            if (player == null) yield break;
            UIEventCallback.Add(player.finishedCallbacks, delegate { ends += UIClipPlayer.current == player ? 1 : 100; });
            yield return null;
            float midway = face.localPosition.x;
            Check(player.isPlaying && midway > 0f && midway < 100f && Mathf.Abs(midway - player.playbackTime * 100f) < 0.01f,
                "after a frame the state is part way and the face follows its time: x=" + midway + ", time " + player.playbackTime);
            int frames = 1;
            for (; player.isPlaying && frames < 300; ++frames) yield return null;
            yield return null;
            Check(face.localPosition.x == 100f && player.playbackTime == 1f && ends == 1 && !player.enabled && !animator.enabled
                && holder.activeSelf && frames >= 2,
                "with the time scale at 0 the state runs onward to its end over " + frames + " frames, reports once and stops the "
                + "Animator: x=" + face.localPosition.x + ", reports " + ends);

            ends = 0;
            player = UIClipPlayer.Play(animator, "Slide", UIClipPlayer.ClipDirection.Alternate,
                UIClipPlayer.DisabledTargetAction.Skip, UIClipPlayer.ClipDirection.Backward);
            UIEventCallback.Add(player.finishedCallbacks, delegate { ends++; });
            Check(player.lastDirection == UIClipPlayer.ClipDirection.Backward && player.playbackTime == 1f && face.localPosition.x == 100f,
                "the alternate play after an onward one starts the state backward from its end: x=" + face.localPosition.x);
            yield return null;
            Check(face.localPosition.x < 100f && face.localPosition.x > 0f,
                "a frame later the face is on its way back: x=" + face.localPosition.x);
            for (frames = 1; player.isPlaying && frames < 300; ++frames) yield return null;
            yield return null;
            Check(face.localPosition.x == 0f && player.playbackTime == 0f && ends == 1 && !holder.activeSelf,
                "back at the state's start, reported once, and the object deactivated at a backward end: x=" + face.localPosition.x
                + ", reports " + ends);
            NuvraEngine.Object.Destroy(holder);
            states.Unload(false);
            Say("clip player drove an Animator state onward and back (midway x " + Mathf.RoundToInt(midway) + ")");
        }
    }
}
