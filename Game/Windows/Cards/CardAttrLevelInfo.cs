// What a surmount did: the card's surmount count and level cap before and
// after.
using System;
using NuvraEngine;

public class CardAttrLevelInfo : TitledWindow
{
    public const string TitleKey = "card_surmount_done_title";
    public const string Arrow = " > ";

    public UITextLabel resultLabel;
    [NonSerialized] public Card before;
    [NonSerialized] public Card after;

    public override string TitleTextKey { get { return TitleKey; } }

    public void Init(WindowBase from, Card beforeCard, Card afterCard, int mode)
    {
        before = beforeCard;
        after = afterCard;
        if (resultLabel == null) return;
        resultLabel.text = before == null || after == null ? "" : after.GetName() + " " + before.surmount + Arrow + after.surmount;
    }
}
