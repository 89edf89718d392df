// Windows from their prefabs: in local mode after a short delay from the
// built-in resources, otherwise once the resource manager has loaded the
// windows' bundle.
using System.Collections.Generic;

public class ResourceWindowLoader : IWindowLoader
{
    public const float LocalDelay = 0.1f;

    public void Load(WindowOpenRequest request)
    {
        ResourcesManager resources = ResourcesManager.get_Instance();
        GameController controller = GameController.instance;
        if (resources == null || resources.useLocalResources)
        {
            if (controller != null)
                controller.StartCoroutine(SceneLoader.DelayCall(delegate { Attach(request, null); }, LocalDelay));
            else Attach(request, null);
            return;
        }
        // The windows' bundle is shared by all of them and stays loaded: no
        // window holds it as its own handle, so closing one never unloads
        // what the next open needs.
        resources.LoadResource(ResourcesManager.WindowCategory, delegate(List<ResourcesData> records)
        {
            Attach(request, null);
        }, ResourcesManager.WindowCategory);
    }

    private static void Attach(WindowOpenRequest request, ResourcesData record)
    {
        passObj handle = BehaviourBase.AddChild(request.PrefabPath);
        if (handle.record == null) handle.record = record;
        request.manager.AttachLoaded(request, handle);
    }
}
