// A port whose reader does nothing; it has no push command.
public class SilentPushPort : PortBase
{
}
