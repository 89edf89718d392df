// The online award countdown, kept with the menu that opened it.
public class OnlineAwardWindow : TitledWindow
{
    public const string TitleKey = "title_online_award";
    public override string TitleTextKey { get { return TitleKey; } }
    [System.NonSerialized] public MainMenuWindow menu;
}
