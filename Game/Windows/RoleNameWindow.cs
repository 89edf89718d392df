// The role-naming window opened when the player has no role yet.
public class RoleNameWindow : WindowBase
{
}
