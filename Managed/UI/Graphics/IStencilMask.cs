namespace NuvraEngine.UI
{
    // A component that masks the maskable graphics below it.
    public interface IStencilMask
    {
        bool IsMaskActive();
    }
}
