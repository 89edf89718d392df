namespace NuvraEngine.EventSystems
{
    // Sent when a cancel.
    public interface ICancelHandler : IEventSystemHandler
    {
        void HandleCancel(BaseEventData eventData);
    }
}
