// The lucky draw list: the draws the player can take.
public class LuckyDrawListWindow : TitledWindow
{
    public const string TitleKey = "title_lucky_draw_list";
    public override string TitleTextKey { get { return TitleKey; } }
}
