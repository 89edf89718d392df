namespace NuvraEngine.EventSystems
{
    // Sent when a press.
    public interface IPointerDownHandler : IEventSystemHandler
    {
        void HandlePointerDown(PointerEventData eventData);
    }
}
