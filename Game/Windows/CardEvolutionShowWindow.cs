// The window that shows how a card develops through its evolution stages;
// card portraits shown on it never carry the in-team mark.
public class CardEvolutionShowWindow : TitledWindow
{
    public const string TitleKey = "title_card_evolution";
    public override string TitleTextKey { get { return TitleKey; } }
}
