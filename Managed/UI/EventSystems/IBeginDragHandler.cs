namespace NuvraEngine.EventSystems
{
    // Sent when a drag starts.
    public interface IBeginDragHandler : IEventSystemHandler
    {
        void HandleBeginDrag(PointerEventData eventData);
    }
}
