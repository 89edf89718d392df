// The entry of a card rule's stage: held, it shows the stage's title and
// what the stage gives.
public class RuleTipsButton : PressTipsButton
{
    public const string TitleOpen = "[ffe0a0]";
    public const string BodyOpen = "[-]\n";

    public RuleTipsButton() : base() { }

    public void SetTip(string first, string second)
    {
        tipText = TitleOpen + (first ?? "") + BodyOpen + (second ?? "");
    }
}
