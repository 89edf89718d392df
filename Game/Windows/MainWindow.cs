// The main menu window, where the game returns when a feature's state is gone.
public class MainWindow : WindowBase
{
}
