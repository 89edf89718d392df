// The mission map's main window.
public class MissionMainWindow : WindowBase
{
}
