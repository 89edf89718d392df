namespace NuvraEngine.UI
{
    // An arranger that sizes its own rect; it runs before the other
    // arrangers of its object.
    public interface ILayoutSelfSizer : ILayoutArranger
    {
    }
}
