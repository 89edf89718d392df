namespace NuvraEngine.UI
{
    // Told when the graphic on the same object is enabled or disabled.
    public interface IGraphicEnableListener
    {
        void OnGraphicEnableChanged();
    }
}
