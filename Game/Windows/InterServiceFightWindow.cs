// The cross-server fight window.
public class InterServiceFightWindow : FillableWindow
{
}
