namespace NuvraEngine.EventSystems
{
    // Sent when the scroll wheel moved.
    public interface IScrollHandler : IEventSystemHandler
    {
        void HandleScroll(PointerEventData eventData);
    }
}
