// Routes the messages the server sends unasked to the port registered for
// their command. Its ports are its own, not the registry's, so a push never
// calls a window's pending callback.
using System;
using System.Collections.Generic;

public class PushDispatcher
{
    private const string PushPrefix = "push: ";
    private const string NoPortText = "push without port";

    private static PushDispatcher instance;
    private static bool constructing;

    // Push command and the class of the port that reads it. Rows whose port
    // class the game does not have yet are skipped.
    private static readonly string[,] PushTable =
    {
        { ProtocolLiterals.PlayerDataPush, "PlayerDataPushPort" },
        { ProtocolLiterals.MissionStatePush, "MissionPushPort" },
        { ProtocolLiterals.TeamInfoPush, "TeamInfoPushPort" },
        { ProtocolLiterals.ServerStatePush, "LogoutPushPort" },
        { ProtocolLiterals.PlayerAttrPush, "PlayerLimitsPushPort" },
        { ProtocolLiterals.StorageChangePush, "StorageChangePushPort" },
        { ProtocolLiterals.GameEventPush, "PlayerStatePushPort" },
        { ProtocolLiterals.ChatMessagePush, "BroadcastPushPort" },
        { ProtocolLiterals.ChatListPush, "ChatPort" },
        { ProtocolLiterals.TaskStatePush, "TaskPushPort" },
        { ProtocolLiterals.MailPush, "MailPushPort" },
        { ProtocolLiterals.FriendPush, "FriendPushPort" },
        { ProtocolLiterals.FriendSharePush, "FriendSharePushPort" },
        { ProtocolLiterals.GuildPush, "GuildPushPort" },
        { ProtocolLiterals.AstrolabePush, "AstrolabePushPort" },
        { ProtocolLiterals.ItemGainPush, "AwardPushPort" },
        { ProtocolLiterals.LadderPush, "LadderPushPort" },
        { ProtocolLiterals.PopupMessagePush, "PopupMessagePushPort" },
        { ProtocolLiterals.HappySundayStatePush, "WeekdayActivityPushPort" },
        { ProtocolLiterals.NoticeDataPush, "ConfigRowPushPort" },
        { ProtocolLiterals.InterServiceFightPush, "InterServiceFightPushPort" },
        { ProtocolLiterals.BattleReportPush, "BattleReportPort" },
        { ProtocolLiterals.StorageListPush, "StorageListPushPort" },
        { ProtocolLiterals.AwardTierPush, "AwardTierPushPort" },
    };

    private readonly Dictionary<string, object> pushPorts = new Dictionary<string, object>();

    public PushDispatcher()
    {
        if (constructing) RegisterPorts();
    }

    public static PushDispatcher get_Instance()
    {
        if (instance == null)
        {
            constructing = true;
            try
            {
                instance = new PushDispatcher();
            }
            finally
            {
                constructing = false;
            }
        }
        return instance;
    }

    // One new port per row whose port class the game has.
    private void RegisterPorts()
    {
        for (int i = 0; i < PushTable.GetLength(0); i++)
        {
            object port = TypeFactory.CreateInstance(PushTable[i, 1]);
            if (port != null) pushPorts[PushTable[i, 0]] = port;
        }
    }

    // Adds or replaces the port of a push command.
    public void SetPort(string command, PortBase port)
    {
        pushPorts[command] = port;
    }

    public void OnPush(Connect connection, ErlKVMessage message)
    {
        string command = message == null ? null : message.Command;
        Log.Debug(PushPrefix + command);
        PortBase port = FindPort(command);
        if (port == null)
        {
            Log.Debug(NoPortText);
            return;
        }
        // A push the port cannot read is refused whole and logged: there is
        // no action of the player's to refuse, and the session goes on.
        try
        {
            port.ReadReply(message);
        }
        catch (Exception e)
        {
            EngineLog.LogWarning(port.GetType().Name + ": push " + command + " refused: " + e.Message);
        }
    }

    public PortBase FindPort(string command)
    {
        object port;
        return command != null && pushPorts.TryGetValue(command, out port) ? port as PortBase : null;
    }
}
