// The numbers a card's reaction shows and the running hit counter of a
// multi-hit attack on the battle window.
using System.Collections;
using System.Collections.Generic;
using NuvraEngine;

// One hit's signed HP change and the attribute kind its label names.
public struct damage
{
    public int value;
    public int hitType;
}

// Added to the card each time a reaction lands its pending hits: copies
// them at once, shows one number after the other 0.1 s apart and a little
// higher each time, then goes.
public class DamageNumberSequence : BehaviourBase
{
    public const float Spacing = 0.1f;
    public const float Rise = 0.03f;

    public damage[] numbers = new damage[0];
    public BattleUnit fighter;

    public static damage[] CopyHits(List<BattleBuff> pending)
    {
        damage[] made = new damage[pending == null ? 0 : pending.Count];
        for (int i = 0; i < made.Length; i++)
            made[i] = new damage { value = pending[i].data.value, hitType = pending[i].data.GetAttributeKind() };
        return made;
    }

    // Where number i stands above the card.
    public static float OffsetOf(int i) { return i * Rise; }

    public void Play(BattleUnit fighter)
    {
        this.fighter = fighter;
        BattleCardActor a = BattleCardActor.Of(fighter);
        numbers = CopyHits(a == null ? null : a.pendingHits);
        StartCoroutine(ShowNumbers());
    }

    public IEnumerator ShowNumbers()
    {
        for (int i = 0; i < numbers.Length; i++)
        {
            BattleCardActor a = BattleCardActor.Of(fighter);
            if (a != null) EffectManager.GetInstance().ShowDamageNumber(a, numbers[i].value, numbers[i].hitType, OffsetOf(i));
            yield return new WaitForSeconds(Spacing);
        }
        Destroy(this);
    }
}

// The hit number of a multi-hit on the battle window: it slides in from
// the right at the first hit, pops each further number, and slides out
// 2 s after the last. A hit that comes while it slides is not shown.
public class HitCounterLabel : BehaviourBase
{
    public const int Hidden = -2;
    public const int SlidingIn = -1;
    public const int Shown = 0;
    public const int SlidingOut = 1;
    public const float Hold = 2f;
    public const float SlideSpan = 0.1f;
    public const float OffX = 800f;
    public const string RestText = "HIT";

    public UITextLabel label;
    public int state = Hidden;
    public float holdTime = Hold;

    public void Show(int n)
    {
        gameObject.SetActive(true);
        if (state == Hidden)
        {
            state = SlidingIn;
            MotionTween.TweenValue(gameObject, MotionTween.MakeArgs("origin", OffX, "target", 0f, "curve", MotionTween.EaseKind.CubicInOut,
                "span", SlideSpan, "onstep", "SetLocalX", "ondone", "OnShown"));
            return;
        }
        if (state != Shown) return;
        holdTime = Hold;
        if (label == null) return;
        label.transform.localScale = new Vector3(5, 5, 5);
        label.text = n.ToString();
        MotionTween.SizeToward(label.gameObject, MotionTween.MakeArgs("size", Vector3.one, "curve", MotionTween.EaseKind.CubicIn, "span", SlideSpan));
        MotionTween.TweenValue(label.gameObject, MotionTween.MakeArgs("origin", 0.2f, "target", 1f, "curve", MotionTween.EaseKind.CubicIn,
            "span", SlideSpan, "onstep", "SetLabelAlpha"));
    }

    public void SetLocalX(float x)
    {
        Vector3 p = transform.localPosition;
        transform.localPosition = new Vector3(x, p.y, p.z);
    }

    public void SetLabelAlpha(float a) { if (label != null) label.alpha = a; }

    public void OnShown() { state = Shown; }

    public void Update() { Step(Time.deltaTime); }

    // One frame of the hold: once it runs out the label slides out.
    public void Step(float dt)
    {
        if (state != Shown) return;
        holdTime -= dt;
        if (holdTime > 0f) return;
        MotionTween.TweenValue(gameObject, MotionTween.MakeArgs("origin", 0f, "target", OffX, "curve", MotionTween.EaseKind.CubicInOut,
            "span", SlideSpan, "onstep", "SetLocalX", "ondone", "Reset"));
        state = SlidingOut;
    }

    public void Reset()
    {
        state = Hidden;
        holdTime = Hold;
        if (label != null) label.text = RestText;
        gameObject.SetActive(false);
    }
}
