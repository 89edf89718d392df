namespace NuvraEngine.EventSystems
{
    // Sent when a submit.
    public interface ISubmitHandler : IEventSystemHandler
    {
        void HandleSubmit(BaseEventData eventData);
    }
}
