namespace NuvraEngine.UI
{
    // An arranger that positions its children.
    public interface ILayoutArrangerGroup : ILayoutArranger
    {
    }
}
