// The PvP fight's award banner: it sweeps in from the right, rests, and
// leaves to the left; then the fight's award parts go to the battle's
// award popups, its window closes, and the first popup shows.
using NuvraEngine;

public class PvpAwardBanner : MonoBehaviour
{
    public const float Edge = 800f;
    public const float SweepSpan = 0.3f;
    public const float RestSpan = 1.5f;
    public const string OnSlideUpdateName = "OnSlideUpdate";
    public const string OnSlideOutDoneName = "OnSlideOutDone";
    public const string DoneLine = "pvp award banner: through, its window closes";

    public UITextLabel label;
    [System.NonSerialized] public AwardRecord[] awardParts;
    public WindowBase window;

    public void Show(string text, AwardRecord[] parts)
    {
        MotionTween.TweenValue(gameObject, MotionTween.MakeArgs("origin", Edge, "target", 0f, "span", SweepSpan,
            "curve", MotionTween.EaseKind.CubicInOut, "onstep", OnSlideUpdateName, "ondone", ""));
        MotionTween.TweenValue(gameObject, MotionTween.MakeArgs("origin", 0f, "target", -Edge, "wait", RestSpan, "span", SweepSpan,
            "curve", MotionTween.EaseKind.CubicInOut, "onstep", OnSlideUpdateName, "ondone", OnSlideOutDoneName));
        if (label != null) label.text = text ?? "";
        awardParts = parts;
    }

    public void OnSlideUpdate(float x)
    {
        Vector3 p = transform.localPosition;
        transform.localPosition = new Vector3(x, p.y, p.z);
    }

    // The banner goes before the window closes, and the window before the
    // first popup shows. Without a battle board there are no popups to
    // show: the window still closes and the screen is freed.
    public void OnSlideOutDone()
    {
        Log.Debug(DoneLine);
        gameObject.SetActive(false);
        PvpInfoManager.GetInstance().awardBannerDone = true;
        BattleSceneController board = BattleSceneController.get_Instance();
        AwardPopupChain chain = board == null ? null : AwardPopupChain.Of(board.gameObject);
        if (chain != null) chain.Receive(awardParts, AwardPopupChain.PvpKind);
        else Log.Warn("pvp award banner: no battle board for the award popups");
        if (window != null) window.CloseWindow();
        if (chain != null) chain.ShowNext();
        else MaskWindow.Unlock();
    }
}
