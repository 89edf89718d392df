// Sends one fixed notice to the server; no reply is awaited.
public class ClientReportPort : PortBase
{
    public void Access()
    {
        SendWithoutReply(new ErlKVMessage(ProtocolLiterals.ReportCommand));
    }
}
