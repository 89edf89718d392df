// The result of a fight: won or lost, and the experience and gold it gave;
// the continue button closes it.
using NuvraEngine;

public class BattleResultWindow : WindowBase
{
    public const string ContinueName = "continue";
    public const string WonTextKey = "battle_result_won";
    public const string LostTextKey = "battle_result_lost";
    public const string ExpTextKey = "battle_result_exp";
    public const string GoldTextKey = "battle_result_gold";

    public UITextLabel resultLabel;
    public UITextLabel expLabel;
    public UITextLabel goldLabel;
    public GameObject wonMark;
    public GameObject lostMark;
    [System.NonSerialized] public bool won;

    public void Init(bool won, int exp, int gold)
    {
        this.won = won;
        TextTableManager t = TextTableManager.GetInstance();
        if (resultLabel != null) resultLabel.text = WindowManager.Text(won ? WonTextKey : LostTextKey);
        if (expLabel != null) expLabel.text = t.GetTextWithOneArg(ExpTextKey, exp);
        if (goldLabel != null) goldLabel.text = t.GetTextWithOneArg(GoldTextKey, gold);
        if (wonMark != null) wonMark.SetActive(won);
        if (lostMark != null) lostMark.SetActive(!won);
    }

    public override void OnBegin() { MaskWindow.Unlock(); }

    public override void ButtonClicked(string buttonName)
    {
        if (buttonName == ContinueName) CloseWindow();
        else MaskWindow.Unlock();
    }
}
