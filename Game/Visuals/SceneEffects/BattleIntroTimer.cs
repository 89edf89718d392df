// Three seconds after it begins, the mission's scene starts its battle and
// the timer's object hides. A value tween serves as the clock.
using NuvraEngine;

public class BattleIntroTimer : BehaviourBase
{
    public const string OnElapsedName = "OnElapsed";
    public const float Span = 3.0f;

    public void Begin()
    {
        MotionTween.TweenValue(gameObject, MotionTween.MakeArgs("origin", 800f, "target", 0f, "span", Span,
            "curve", MotionTween.EaseKind.CubicInOut, "onstep", "", "ondone", OnElapsedName));
    }

    public void OnElapsed()
    {
        MissionSceneController scene = MissionSceneController.instance;
        if (scene != null) scene.StartBattleFromWindow();
        gameObject.SetActive(false);
    }
}
