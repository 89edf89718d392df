// Makes props to show: of a sample the player need not hold, or with a
// given count.
public class PropManager
{
    public static PropManager GetInstance()
    {
        return SingletonRegistry.get_Instance().GetOrCreate("PropManager") as PropManager;
    }

    public Prop CreatePropBySid(int sid) { return new Prop(sid, 0); }

    public Prop CreatePropBySidCount(int sid, int count) { return new Prop(sid, count); }
}
