%% The serve mode's friend activity rewards: the rows of the friend reward
%% table after its summary row, each reached by the platform friends the
%% role invited (kind 1) or the stamina gifts it gave (kind 2) and claimed
%% once, and the summary, whose prize a role claims for the gifts it
%% received since its last summary. Called by game_server_features:action/3
%% under game_server_actions' catch, so a throw here is a refusal as there.
%%
%% Where the state lives: the role's record keeps pf_invited (the friends
%% invited), pf_given_total and pf_received_total (the gifts given and
%% received, ever), pf_summarized (the received gifts a summary counted)
%% and friend_rewards_claimed (the row numbers claimed).
-module(game_server_friend_rewards).
-export([action/3]).

-import(game_server_rules, [status/2]).
-import(game_server_actions, [record/1, update/2, grant/3, gain_pushes/2, need_text/3]).

%% The log: no activity lines, and the gifts the next summary counts.
action(friend_reward_log, _, St) ->
    {ok, #{log => {{}, unsummarized(record(St))}}, [], St};

%% Each reward row after the summary, in the table's order: its number
%% (from 1), the progress towards it and whether it waits to be claimed.
action(friend_reward_progress, _, St = #{tables := T}) ->
    R = record(St),
    Claimed = maps:get(friend_rewards_claimed, R, []),
    Rows = [{N, progress(Kind, R), case progress(Kind, R) >= Need andalso not lists:member(N, Claimed) of true -> 1; false -> 0 end}
            || {N, {Need, Kind, _}} <- numbered(T)],
    {ok, #{progress => list_to_tuple(Rows)}, [], St};

%% A reward row claimed by its number: once, when its progress is reached.
action(friend_reward_claim, Pairs, St = #{tables := T}) ->
    N = case string:to_integer(binary_to_list(need_text(Pairs, 'FriendRewardIdKey', St))) of
            {I, []} -> I;
            _ -> throw({refuse, status(St, nothing_to_claim), "no such reward"})
        end,
    {Need, Kind, Prizes} = case lists:keyfind(N, 1, numbered(T)) of
                               {_, Row} -> Row;
                               false -> throw({refuse, status(St, nothing_to_claim), "no such reward"})
                           end,
    {Gains, R2} = update(St, fun(R) ->
        Claimed = maps:get(friend_rewards_claimed, R, []),
        lists:member(N, Claimed) andalso throw({refuse, status(St, 'ClaimLimitStatus'), "claimed before"}),
        progress(Kind, R) >= Need orelse throw({refuse, status(St, nothing_to_claim), "the reward is not reached"}),
        {G, R1} = grant(Prizes, R#{friend_rewards_claimed => lists:sort([N | Claimed])}, St),
        {{G, R1}, R1}
    end),
    {ok, #{}, gain_pushes(Gains, R2), St};

%% The summary's prize for the gifts received since the last summary; none
%% received is nothing to claim. The reply lists no lines.
action(friend_reward_summary, _, St = #{tables := T}) ->
    {Gains, R2} = update(St, fun(R) ->
        unsummarized(R) > 0 orelse throw({refuse, status(St, nothing_to_claim), "no gift received since the last summary"}),
        {G, R1} = grant(summary(T), R#{pf_summarized => maps:get(pf_received_total, R, 0)}, St),
        {{G, R1}, R1}
    end),
    {ok, #{lines => {}}, gain_pushes(Gains, R2), St}.

progress(1, R) -> length(maps:get(pf_invited, R, []));
progress(2, R) -> maps:get(pf_given_total, R, 0);
progress(_, _) -> 0.

unsummarized(R) -> max(0, maps:get(pf_received_total, R, 0) - maps:get(pf_summarized, R, 0)).

numbered(T) ->
    Rows = [Row || {row, Row} <- game_server_tables:friend_rewards(T)],
    lists:zip(lists:seq(1, length(Rows)), Rows).

summary(T) ->
    case [P || {summary, P} <- game_server_tables:friend_rewards(T)] of
        [P | _] -> P;
        [] -> []
    end.
