namespace NuvraEngine.EventSystems
{
    // Sent when the release after a drag.
    public interface IEndDragHandler : IEventSystemHandler
    {
        void HandleEndDrag(PointerEventData eventData);
    }
}
