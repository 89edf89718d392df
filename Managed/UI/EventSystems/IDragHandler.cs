namespace NuvraEngine.EventSystems
{
    // Sent when every frame of a drag in which the pointer moved.
    public interface IDragHandler : IEventSystemHandler
    {
        void HandleDrag(PointerEventData eventData);
    }
}
