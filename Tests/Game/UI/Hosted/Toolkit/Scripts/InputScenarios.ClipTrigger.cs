// Animation triggers on an object with a legacy Animation and no clip: the
// clip player ends such a play in the next frame and reports it.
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
        }
    }
}
