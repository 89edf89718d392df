namespace NuvraEngine.UI
{
    // A graphic that works out again whether masks clip it.
    public interface IStencilMaskable
    {
        void RecalculateStencil();
    }
}
