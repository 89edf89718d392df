// The role-naming window opened when the player has no role yet; a created
// role starts the login chain.
public class RoleNameWindow : WindowBase
{
    public void CreateRole(string name, int a, int b, int c)
    {
        PortRegistry.get_Instance().GetPort<RoleCreatePort>().Access(name, a, b, c, delegate
        {
            CloseWindow();
            if (GameController.instance != null) GameController.instance.EnterGame(null);
        });
    }
}
