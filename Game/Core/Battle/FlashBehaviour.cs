// A battle visual that flashes: a moment after it is started, two value
// tweens run on the visual's game object, a short one and a longer one, each
// driving its own update method. A visual that is not active does not flash.
// The blink's flash carries it: the short tween swells the flash, the long
// one fades it out.
using System;
using System.Collections;
using System.Collections.Generic;
using NuvraEngine;

public class FlashBehaviour : MonoBehaviour
{
    public const float Delay = 0.1f;
    public const float FirstTime = 0.2f;
    public const float SecondTime = 0.4f;

    public MonoBehaviour visual;
    public float firstValue;
    public float secondValue;

    public IEnumerator Flash()
    {
        return FlashSteps(visual != null && visual.enabled, StartTweens);
    }

    // The routine without the engine: wait, then start the tweens.
    public static IEnumerator FlashSteps(bool active, Action startTweens)
    {
        if (!active) yield break;
        yield return new WaitForSeconds(Delay);
        startTweens();
    }

    public const string FlashLine = "battle flash: ";
    // How far the first tween swells the visual beyond its own size.
    public const float Swell = 1f;

    private void StartTweens()
    {
        Log.Debug(FlashLine + visual.gameObject.name + " flashes");
        StartTweens(visual.gameObject);
    }

    // Both tweens report to the visual's object through its update methods.
    public static void StartTweens(object target)
    {
        GameObject o = MotionTween.ObjectOf(target);
        MotionTween.TweenValue(o, Tween(FirstTime, FirstUpdate));
        MotionTween.TweenValue(o, Tween(SecondTime, SecondUpdate));
    }

    public const string FirstUpdate = "OnFirstUpdate";
    public const string SecondUpdate = "OnSecondUpdate";

    public static Hashtable Tween(float time, string update)
    {
        return MotionTween.MakeArgs("origin", 0f, "target", 1f, "span", time, "onstep", update);
    }

    public void OnFirstUpdate(float v)
    {
        firstValue = v;
        if (visual != null) visual.transform.localScale = Vector3.one * (1f + Swell * v);
    }

    public void OnSecondUpdate(float v)
    {
        secondValue = v;
        BattleQuadModel quad = visual as BattleQuadModel;
        if (quad != null) quad.SetAlpha(1f - v);
    }
}
