// The beast's evolution and hallows state.
public class BeastEvolveManager
{
    public int evolveValueA;
    public int evolveValueB;
    public long hallowsStamp;
    public int hallowsValueA;
    public int hallowsValueB;

    public static BeastEvolveManager GetInstance()
    {
        return SingletonRegistry.get_Instance().GetOrCreate("BeastEvolveManager") as BeastEvolveManager;
    }
}
