// Holds the current player.
public class PlayerManager
{
    public Player player = new Player();

    public static PlayerManager GetInstance()
    {
        return SingletonRegistry.get_Instance().GetOrCreate("PlayerManager") as PlayerManager;
    }

    public void SetPlayerInfo(
        string e0, string e1, int e2, int e3, int e4, string e5, long e6, int e7, long e8,
        int[] e33, int e34, int e9, int e10, int e11, int e12, int e13, int e14, int e15, int e16, int e17,
        int e26, int e27, int e28, int e18, int e19, string e20, string e21, int e22, int e23, int e24, int e25,
        long e29, int e30, int e31, int e32, int localSetting, int e35, int e36, int e37)
    {
        player.id = e0;
        player.name = e21;
        player.localSetting = localSetting;
        player.info = new object[]
        {
            e0, e1, e2, e3, e4, e5, e6, e7, e8, e9, e10, e11, e12, e13, e14, e15, e16, e17, e18, e19,
            e20, e21, e22, e23, e24, e25, e26, e27, e28, e29, e30, e31, e32, e33, e34, e35, e36, e37,
        };
    }

    // The resource setters of the pushes; each does nothing while no player
    // is loaded.
    public void SetStaminaMax(int v) { if (player != null) player.staminaMax = v; }
    public void SetResource2Max(int v) { if (player != null) player.resource2Max = v; }
    public void SetResource3Max(int v) { if (player != null) player.resource3Max = v; }
    public void SetStaminaNext(long ms) { if (player != null) player.staminaNextMs = ms; }
    public void SetResource2Next(long ms) { if (player != null) player.resource2NextMs = ms; }
    public void SetResource3Next(long ms) { if (player != null) player.resource3NextMs = ms; }
    public void SetStamina(int v) { if (player != null) player.stamina = v; }
    public void SetResource3(int v) { if (player != null) player.resource3 = v; }

    // Points that came due before the push are counted first, so the next
    // point keeps its time.
    public void SetResource2(int v)
    {
        if (player == null) return;
        player.UpdateResource2(GameUtil.GetServerTimeMs());
        player.resource2 = v;
    }
}
