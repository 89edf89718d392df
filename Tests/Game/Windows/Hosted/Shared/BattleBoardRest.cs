// Whether the battle board has come to rest, for the drivers that keep a
// frame of it: the bars ease toward their values and the cards strike in
// turn, so a frame is kept once every card is at rest and every bar shows
// what it holds, the same frame whatever the frame a hit came in.
using NuvraEngine;

public static class BattleBoardRest
{
    // At least so many strikes ended, every card at rest (no strike under
    // way and no hit's shake, with its tint, still playing), and what the
    // strikes left on screen settled: no shot in flight, no number still
    // hopping, and the hit counter hidden or showing its last number with
    // time to spare before it slides out.
    public static bool StrikesAtRest(BattleSceneController c, int least)
    {
        int done = 0;
        foreach (BattleUnit u in c.units)
        {
            BattleCardActor a = BattleCardActor.Of(u);
            if (a == null) continue;
            if (!a.AtRest) return false;
            if (u.view != null && MotionTween.CountTweens(u.view.gameObject, "jitter") != 0) return false;
            done += a.strikesDone;
        }
        return done >= least && EffectsSettled() && CounterSettled();
    }

    public const float CounterMargin = 0.5f;

    // What keeps the board from rest, for a check's message: each card's
    // strikes started and ended, its return and shake, the effects still
    // playing, the counter and the bars.
    public static string Why(BattleSceneController c)
    {
        System.Text.StringBuilder s = new System.Text.StringBuilder();
        foreach (BattleUnit u in c.units)
        {
            BattleCardActor a = BattleCardActor.Of(u);
            if (a == null) continue;
            s.Append(u.unitId).Append(": ").Append(a.strikesDone).Append('/').Append(a.strikes)
             .Append(a.awaitingReturn ? " returning" : "")
             .Append(u.view != null && MotionTween.CountTweens(u.view.gameObject, "jitter") != 0 ? " shaking" : "").Append("; ");
        }
        foreach (Component e in EffectManager.GetInstance().effects)
        {
            EffectCtrl fx = e as EffectCtrl;
            if (e != null && (e is FlyingEffect || e is AttributeChangeLabel || e is RisingLabel
                              || (fx != null && fx.lifetime > 0 && !fx.IsReleased && fx.gameObject.activeInHierarchy)))
                s.Append(e.GetType().Name).Append(' ').Append(e.gameObject.name).Append("; ");
        }
        if (!CounterSettled()) s.Append("counter; ");
        if (!BarsSettled(c)) s.Append("bars");
        return s.ToString();
    }

    public static bool EffectsSettled()
    {
        foreach (Component e in EffectManager.GetInstance().effects)
        {
            if (e != null && (e is FlyingEffect || e is AttributeChangeLabel || e is RisingLabel)) return false;
            // A short effect still playing where it can run out (a buff's
            // flash over a standing card).
            EffectCtrl fx = e as EffectCtrl;
            if (fx != null && fx.lifetime > 0 && !fx.IsReleased && fx.gameObject.activeInHierarchy) return false;
        }
        // The battle's end washes the screen with an effect the manager does
        // not keep: it is found where it stands.
        foreach (OriginEffect wash in NuvraEngine.Object.FindObjectsOfType<OriginEffect>())
            if (wash != null && !wash.IsReleased) return false;
        return true;
    }

    public static bool CounterSettled()
    {
        BattleWindow w = WindowManager.get_Instance().FindWindow<BattleWindow>();
        HitCounterLabel h = w == null ? null : w.hitCounter;
        if (h == null || h.state == HitCounterLabel.Hidden) return true;
        return h.state == HitCounterLabel.Shown && h.holdTime > CounterMargin && h.label != null
            && h.label.transform.localScale == Vector3.one && h.label.alpha == 1f;
    }

    // Whether the hit counter is out of sight: it always slides out 2 s of
    // game time after its last hit.
    public static bool CounterGone()
    {
        BattleWindow w = WindowManager.get_Instance().FindWindow<BattleWindow>();
        return w == null || w.hitCounter == null || w.hitCounter.state == HitCounterLabel.Hidden;
    }

    public static bool BarsSettled(BattleSceneController c)
    {
        foreach (BattleUnit u in c.units)
        {
            HealthBar bar = u.view == null ? null : u.view.hpBar;
            if (bar != null && bar.GetMax() != 0f && bar.shownValue != bar.Ratio()) return false;
        }
        return BattleHudWindow.Current() == null || BattleHudWindow.Current().BarsAtRest();
    }
}
