// The entry of a card rule's stage: held, it shows the stage's title and,
// below it, what the stage gives.
public class RuleTipsButton : TitledTipsButton
{
    public RuleTipsButton() : base() { }

    public void SetTip(string first, string second)
    {
        SetTexts(first ?? "", second ?? "");
    }
}
