// The divine award feature's window, closed when the server ends the
// feature.
public class DivineAwardWindow : WindowBase
{
}
