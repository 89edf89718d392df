// The feature behind timed switch 4, opened from its entry on the main menu
// once its data have come.
public class TimedFeatureWindow : TitledWindow
{
    public const string TitleKey = "title_timed_feature";
    public override string TitleTextKey { get { return TitleKey; } }
}
