namespace NuvraEngine.EventSystems
{
    // Sent when the object stopped being the selection.
    public interface IDeselectHandler : IEventSystemHandler
    {
        void HandleDeselect(BaseEventData eventData);
    }
}
