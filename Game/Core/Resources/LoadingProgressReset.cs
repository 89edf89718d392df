// Put in a scene that starts with nothing to load: on waking it marks the
// resource manager's loading as done.
using System.Collections;

public class LoadingProgressReset : BehaviourBase
{
    public static LoadingProgressReset instance;

    void Awake()
    {
        instance = this;
        ResourcesManager resources = ResourcesManager.get_Instance();
        if (resources != null) resources.progress = 1.0f;
    }

    // Nothing to wait for.
    public IEnumerator Done()
    {
        yield break;
    }
}
