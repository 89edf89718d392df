// The beast's evolution and hallows state.
public class BeastEvolveManager
{
    public int evolveValueA;
    public int evolveValueB;
    public long hallowsStamp;
    public int hallowsValueA;
    public int hallowsValueB;
    public readonly System.Collections.Generic.List<BeastEvolve> chains = new System.Collections.Generic.List<BeastEvolve>();

    public static BeastEvolveManager GetInstance()
    {
        return SingletonRegistry.get_Instance().GetOrCreate("BeastEvolveManager") as BeastEvolveManager;
    }

    public bool HasAnyBeast()
    {
        return chains.Exists(c => c.IsAnyStageOwned());
    }
}
