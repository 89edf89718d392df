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

    // True while a banner's frame still opens out and its words have not
    // grown in: the banner reads only once it has come in.
    public bool ComingIn { get { return Opening(modeOneBanner) || Opening(modeThreeBanner); } }

    private static bool Opening(GameObject banner)
    {
        if (banner == null || !banner.activeInHierarchy) return false;
        Animation a = banner.GetComponent<Animation>();
        return a != null && a.IsPlaying(ClipChain.FirstClip);
    }

    public void Hide()
    {
        if (modeOneBanner != null) modeOneBanner.SetActive(false);
        if (modeThreeBanner != null) modeThreeBanner.SetActive(false);
    }
}
