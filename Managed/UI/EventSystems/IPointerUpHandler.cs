namespace NuvraEngine.EventSystems
{
    // Sent when a release.
    public interface IPointerUpHandler : IEventSystemHandler
    {
        void HandlePointerUp(PointerEventData eventData);
    }
}
