namespace NuvraEngine.EventSystems
{
    // Every handler interface of the event system extends this one, so a
    // component that receives UI events can be found as one.
    public interface IEventSystemHandler
    {
    }
}
