namespace NuvraEngine.EventSystems
{
    // Sent when a release over the pressed object.
    public interface IPointerClickHandler : IEventSystemHandler
    {
        void HandlePointerClick(PointerEventData eventData);
    }
}
