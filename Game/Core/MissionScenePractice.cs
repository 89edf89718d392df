// The road after a practice run's result: the army is asked for anew, and
// once it is back the road shows its current point again.
using NuvraEngine;

public partial class MissionSceneController
{
    public void RefreshArmyAndReload()
    {
        MissionSceneController self = this;
        PortRegistry.get_Instance().GetPort<ArmyListPort>().Access(delegate { self.OnChapterReloaded(); });
    }

    public void OnChapterReloaded()
    {
        if (this == null) return;
        RefreshCurrentPointIcon();
        ShowView();
    }
}
