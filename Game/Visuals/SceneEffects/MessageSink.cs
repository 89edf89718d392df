// Takes four messages that its senders send to every object of a kind, and
// does nothing with them, so objects without a use for them raise no error.
using NuvraEngine;

public class MessageSink : BehaviourBase
{
    public void OnSlideEntered() { }
    public void OnSlideLeft() { }
    public void OnPopSettled() { }
    public void OnEffectDone() { }
}
