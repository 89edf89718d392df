// The game's bulletins.
public class BulletinWindow : BulletinListWindow
{
    public const string TitleKey = "title_bulletin";
    public override string TitleTextKey { get { return TitleKey; } }
}
