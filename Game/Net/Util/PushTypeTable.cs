// The push ports and the managers they fill that the registries create by
// name.
public static class PushTypeTable
{
    public static void RegisterAll()
    {
        TypeFactory.Register<IncreaseManager>();
        TypeFactory.Register<LadderManager>();
        TypeFactory.Register<BulletinManager>();
        TypeFactory.Register<SweepManager>();
        TypeFactory.Register<FriendsShareManager>();
        TypeFactory.Register<ChatManager>();
        TypeFactory.Register<MailManager>();

        TypeFactory.Register<PlayerStatePushPort>();
        TypeFactory.Register<PlayerLimitsPushPort>();
        TypeFactory.Register<ActivityListPort>();
        TypeFactory.Register<AwardPushPort>();
        TypeFactory.Register<LogoutPushPort>();
        TypeFactory.Register<FriendPushPort>();
        TypeFactory.Register<FriendSharePushPort>();
        TypeFactory.Register<GuildPushPort>();
        TypeFactory.Register<MailPushPort>();
        TypeFactory.Register<BroadcastPushPort>();
    }
}
