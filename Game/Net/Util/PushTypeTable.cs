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
        TypeFactory.Register<TaskManager>();
        TypeFactory.Register<RechargeManager>();
        TypeFactory.Register<GoddessAstrolabeManager>();
        TypeFactory.Register<NoticeDataManager>();
        TypeFactory.Register<AwardManager>();
        TypeFactory.Register<CombatPowerManager>();
        TypeFactory.Register<WeekdayActivityManager>();
        TypeFactory.Register<PresetText>();
        TypeFactory.Register<NoticeRegistry>();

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
        TypeFactory.Register<MissionPushPort>();
        TypeFactory.Register<StorageChangePushPort>();
        TypeFactory.Register<StorageListPushPort>();
        TypeFactory.Register<StorageListCheckPort>();
        TypeFactory.Register<SilentPushPort>();
        TypeFactory.Register<TaskPushPort>();
        TypeFactory.Register<AwardTierPushPort>();
        TypeFactory.Register<WeekdayActivityPushPort>();
        TypeFactory.Register<AstrolabePushPort>();
        TypeFactory.Register<ConfigRowPushPort>();
        TypeFactory.Register<PopupMessagePushPort>();
        TypeFactory.Register<LadderPushPort>();
        TypeFactory.Register<BattleReportPort>();
        TypeFactory.Register<ChatPort>();
        TypeFactory.Register<StaminaRequestPort>();
        TypeFactory.Register<TeamStatePort>();
        TypeFactory.Register<ItemControlPortA>();
        TypeFactory.Register<ItemControlPortB>();
        TypeFactory.Register<MailActionPortA>();
        TypeFactory.Register<MailActionPortB>();
        TypeFactory.Register<IdNumberPort>();
        TypeFactory.Register<VipGiftPort>();
    }
}
