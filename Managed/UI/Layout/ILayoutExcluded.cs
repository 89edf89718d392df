namespace NuvraEngine.UI
{
    // Lets a rect drop out of its parent group's layout.
    public interface ILayoutExcluded
    {
        bool ExcludeFromLayout { get; }
    }
}
