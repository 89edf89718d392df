// The hallows strengthening: asks the server for the hallows state when it begins if told so.
public class IntensifyHallowsWindow : TitledWindow
{
    public const string TitleKey = "title_intensify_hallows";
    public override string TitleTextKey { get { return TitleKey; } }
    public int requestOnBegin;
}
