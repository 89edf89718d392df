%% The serve mode's online awards: the seconds a role has been online, the
%% awards it has claimed, and a claim that pays an award of the online_award
%% table once its time is reached. Called by game_server_features:action/3
%% under game_server_actions' catch, so a throw here is a refusal as there,
%% and a refused claim leaves the record as it was.
%%
%% Where the state lives: the role's record keeps online => #{seconds, at,
%% claimed}: the online seconds counted up to the moment at (this server's
%% clock, ms), and the ids of the awards taken. A session counts from its
%% login on (the player data's clock_at), so the time between two sessions
%% is not online time; every look at the count folds the whole seconds
%% since into it.
-module(game_server_online).
-export([action/3, online_seconds/2]).

-import(game_server_rules, [status/2]).
-import(game_server_actions, [update/2, grant/3, gain_pushes/2, need_int/3]).

%% How far the client's clock may run ahead of this server's: a claim this
%% many seconds early is taken. A phone's clock drifts, and a headless run
%% on the virtual clock makes its frames faster than the wall clock runs.
-define(CLOCK_ALLOWANCE, 10).

%% The state: {base time on the client's clock, online seconds at it,
%% {claimed ids}}.
action(online_award_state, _, St) ->
    Now = now_ms(),
    {Seconds, Claimed} = update(St, fun(R) ->
        O = fold(R, Now, St),
        {{maps:get(seconds, O), maps:get(claimed, O)}, R#{online => O}}
    end),
    Base = game_server_actions:client_time(Now div 1000, St),
    {ok, #{state => {Base, Seconds, list_to_tuple(Claimed)}}, [], St};

%% A claim names the award's id: the award must exist, not be taken, and
%% its time must be reached; it pays the award's prize.
action(online_award_claim, Pairs, St = #{tables := T}) ->
    Id = need_int(Pairs, 'NoticeIdKey', St),
    Award = case game_server_tables:online_award(T, Id) of
                none -> throw({refuse, status(St, online_award_unknown), "no such online award"});
                A -> A
            end,
    Now = now_ms(),
    {Gains, R2} = update(St, fun(R) ->
        O = fold(R, Now, St),
        Claimed = maps:get(claimed, O),
        not lists:member(Id, Claimed)
            orelse throw({refuse, status(St, online_award_taken), "the online award was taken before"}),
        maps:get(seconds, O) + ?CLOCK_ALLOWANCE >= maps:get(seconds, Award)
            orelse throw({refuse, status(St, online_award_early), "the award's online time is not reached"}),
        {G, R1} = grant([maps:get(prize, Award)], R#{online => O#{claimed => Claimed ++ [Id]}}, St),
        {{G, R1}, R1}
    end),
    io:format("ONLINE AWARD ~b~n", [Id]),
    {ok, #{}, gain_pushes(Gains, R2), St};

action(Name, _, St) ->
    {refused, status(St, bad_request), io_lib:format("no online award action ~p", [Name]), St}.

%% The role's online seconds now, for its record R.
online_seconds(R, St) -> maps:get(seconds, fold(R, now_ms(), St)).

%% The count moved on to Now: the whole seconds since the later of its own
%% moment and this session's login, the part second kept for the next look.
fold(R, Now, St) ->
    O = maps:get(online, R, #{}),
    Seconds = maps:get(seconds, O, 0),
    From = max(maps:get(at, O, 0), maps:get(clock_at, St, Now)),
    Whole = max(0, Now - From) div 1000,
    #{seconds => Seconds + Whole, at => From + Whole * 1000, claimed => maps:get(claimed, O, [])}.

now_ms() -> erlang:system_time(millisecond).
