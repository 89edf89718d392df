namespace NuvraEngine.EventSystems
{
    // Sent when the object became the selection.
    public interface ISelectHandler : IEventSystemHandler
    {
        void HandleSelect(BaseEventData eventData);
    }
}
