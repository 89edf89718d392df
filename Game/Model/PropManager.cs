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

    // Asks the server to use count units of the prop; nothing is sent for
    // no prop or when the player holds too few. The storage changes when
    // the server says so, not here.
    public void SendUseProp(Prop prop, int count, System.Action<int> callback)
    {
        if (prop == null || !StorageManager.GetInstance().HasPropCount(prop.sid, count)) return;
        PortRegistry.get_Instance().GetPort<UsePropPort>().Access(prop.sid, count, callback);
    }
}
