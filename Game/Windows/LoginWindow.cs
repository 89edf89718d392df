// The window the game opens at start: server choice and entry.
public class LoginWindow : WindowBase
{
}
