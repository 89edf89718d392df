// Animation triggers on an object with a legacy Animation and no clip: the
// clip player ends such a play in the next frame and reports it. Then the
// clip player on a clip made here, while the game's time stands still: it
// runs on the toolkit's own clock forward to the clip's end, back to its
// start, deactivating the object at that end, skips or wakes an inactive
// target and jumps to the end by Finish.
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
            Time.timeScale = timeScale;
            NuvraEngine.Object.Destroy(mover);
            Say("clip player ran to its end");
        }
    }
}
