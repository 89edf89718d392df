namespace NuvraEngine.EventSystems
{
    // Sent when a release without a click while the press had a drag target.
    public interface IDropHandler : IEventSystemHandler
    {
        void HandleDrop(PointerEventData eventData);
    }
}
