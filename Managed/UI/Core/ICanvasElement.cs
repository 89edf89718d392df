namespace NuvraEngine.UI
{
    // Anything the rebuild queue rebuilds.
    public interface ICanvasElement
    {
        void RunRebuildPhase(RebuildPhase phase);

        Transform ElementTransform();

        bool IsElementDestroyed();
    }
}
