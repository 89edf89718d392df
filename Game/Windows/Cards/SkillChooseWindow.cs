// The skill choice of a surmount by a spare card: which skill of the spare
// the card takes on. In its least form it shows the pair and closes.
using System;
using NuvraEngine;

public class SkillChooseWindow : TitledWindow
{
    public const string TitleKey = "card_skill_choose_title";

    public UITextLabel pairLabel;
    [NonSerialized] public Card card;
    [NonSerialized] public Card material;
    [NonSerialized] public int argument;
    [NonSerialized] public int mode;

    public override string TitleTextKey { get { return TitleKey; } }

    public void Init(WindowBase from, Card target, Card spare, int openerArgument, int chooseMode)
    {
        card = target;
        material = spare;
        argument = openerArgument;
        mode = chooseMode;
        if (pairLabel != null) pairLabel.text = (target == null ? "" : target.GetName()) + " + " + (spare == null ? "" : spare.GetName());
    }
}
