// The banner of the battle's mode: mode 1 and mode 3 each have their own,
// other modes none; whichever shows goes after 1.7 s.
using NuvraEngine;

public class BattleModeBanner : BehaviourBase
{
    public const float ShownSpan = 1.7f;
    public const string HideName = "Hide";

    public GameObject modeOneBanner;
    public GameObject modeThreeBanner;

    public void Show()
    {
        BattleSceneController board = BattleSceneController.get_Instance();
        ShowFor(board == null ? 0 : board.battleMode);
        MotionTween.TweenValue(gameObject, MotionTween.MakeArgs("origin", 1f, "target", 0f, "span", ShownSpan,
            "curve", MotionTween.EaseKind.CubicInOut, "onstep", "", "ondone", HideName));
    }

    public void ShowFor(int mode)
    {
        if (mode == 1 && modeOneBanner != null) modeOneBanner.SetActive(true);
        else if (mode == 3 && modeThreeBanner != null) modeThreeBanner.SetActive(true);
    }

    public void Hide()
    {
        if (modeOneBanner != null) modeOneBanner.SetActive(false);
        if (modeThreeBanner != null) modeThreeBanner.SetActive(false);
    }
}
