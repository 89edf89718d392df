%% The serve mode's weekday rewards (the Happy Sunday list): each row of the
%% weekday award table belongs to a weekday and asks for a count reached
%% that day, the missions the role started today; a row of today's weekday
%% whose count is reached is claimed once that day. Days and weekdays are
%% the role's clock's, at UTC+8 as the client counts them. Called by
%% game_server_features:action/3 under game_server_actions' catch, so a
%% throw here is a refusal as there.
%%
%% Where the state lives: the role's record keeps weekday_taken => {Day,
%% [Ids]}, the rows claimed on that day; the count is the day's mission
%% starts the record keeps (starts).
-module(game_server_weekday_rewards).
-export([action/3]).

-import(game_server_rules, [status/2]).
-import(game_server_actions, [record/1, update/2, grant/3, gain_pushes/2, need_int/3, client_time/2]).

%% The count the rows compare with and the rows claimed today.
action(weekday_reward_state, _, St) ->
    R = record(St),
    {ok, #{state => {count(R), taken(R, day(St))}}, [], St};

%% A row claimed by its id: of today's weekday, its count reached, once.
action(weekday_reward_claim, Pairs, St = #{tables := T}) ->
    Id = need_int(Pairs, 'RewardKey', St),
    Refused = status(St, 'CardGoneStatus'),
    {Weekday, Target, Prizes} = case lists:keyfind(Id, 1, game_server_tables:weekday_awards(T)) of
                                    {_, W, N, P} -> {W, N, P};
                                    false -> throw({refuse, Refused, "no such weekday reward"})
                                end,
    Day = day(St),
    weekday(Day) =:= Weekday orelse throw({refuse, Refused, "the reward is another weekday's"}),
    {Gains, R2} = update(St, fun(R) ->
        Taken = taken(R, Day),
        lists:member(Id, Taken) andalso throw({refuse, status(St, 'ClaimLimitStatus'), "claimed today"}),
        count(R) >= Target orelse throw({refuse, status(St, weekday_not_reached), "the day's count is below the reward's"}),
        {G, R1} = grant(Prizes, R#{weekday_taken => {Day, lists:sort([Id | Taken])}}, St),
        {{G, R1}, R1}
    end),
    {ok, #{}, gain_pushes(Gains, R2), St}.

count(R) -> lists:sum([N || {_, N} <- maps:get(starts, R, [])]).

taken(R, Day) ->
    case maps:get(weekday_taken, R, none) of
        {Day, Ids} -> Ids;
        _ -> []
    end.

%% The role's day at UTC+8, and its weekday (0 Sunday .. 6 Saturday; the
%% first day, 1 January 1970, was a Thursday).
day(St) -> (client_time(erlang:system_time(second), St) + 28800) div 86400.
weekday(Day) -> (Day + 4) rem 7.
