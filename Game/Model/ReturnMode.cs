// How the player came into the current fight: 1 when the sweep award window
// started it, 0 otherwise. The battle scene's return and the PvP result
// window choose their way back by it.
public class ReturnMode
{
    public static int returnMode;
}
