%% The serve mode's hallows: their state and their strengthening, by the
%% day's free uses or by material props.
%% Called by game_server_actions:act/3 under its catch, so a throw here is
%% a refusal as there; a refused action leaves the record as it was.
-module(game_server_hallows).
-export([action/3]).

-import(game_server_actions, [atom/2, find/4, level/2, local_day/1, need_int/3, prop_pushes/2, record/1, take_props/4, update/2]).

-define(HALLOWS_FREE, 2).
%% The VIP privilege that adds free hallows uses, as the client reads it.
-define(HALLOWS_VIP_PRIVILEGE, 9).
-define(HALLOWS_PROPS, [{71041, 100}, {71042, 300}, {71043, 1000}]).

%% The hallows: their experience on curve 4, and the day's free uses of a
%% base limit of two. A strengthening of type 1 uses one free use, else one
%% material prop (71041, 71042, 71043 in turn, worth 100, 300 and 1000); type
%% 2 does so up to ten times. Nothing left, or the last level, is refused.
action(hallows_state, _Pairs, St) ->
    {ok, hallows_binds(hallows_today(record(St))), [], St};
action(hallows_strengthen, Pairs, St = #{tables := T}) ->
    Times = case need_int(Pairs, 'LevelKey', St) of 2 -> 10; _ -> 1 end,
    Fail = atom(St, 'PropExhaustedStatus'),
    {Used, R2} = update(St, fun(R) ->
        R0 = hallows_today(R),
        Top = lists:last([0 | game_server_tables:curve(T, 4)]),
        maps:get(hallows_exp, R0, 0) < Top orelse throw({refuse, Fail, "the hallows are at their last level"}),
        {R1, Sids} = hallows_uses(Times, R0, [], {Top, hallows_limit(R0, T)}, St),
        Sids =/= [none_left] orelse throw({refuse, Fail, "no free use and no material left"}),
        {{Sids, R1}, R1}
    end),
    {ok, hallows_binds(R2), lists:append([prop_pushes(Sid, R2) || Sid <- lists:usort(Used), Sid =/= free]), St}.

%% --- helpers -----------------------------------------------------------------

%% The day's free uses: the base limit and the VIP level's bonus.
hallows_limit(R, T) ->
    Bonus = case game_server_tables:vip(T, level(R, {vip, T})) of
                #{privileges := P} when length(P) > ?HALLOWS_VIP_PRIVILEGE -> lists:nth(?HALLOWS_VIP_PRIVILEGE + 1, P);
                _ -> 0
            end,
    ?HALLOWS_FREE + Bonus.

hallows_today(R) ->
    Today = local_day(erlang:system_time(second)),
    case maps:get(hallows_day, R, undefined) of
        Today -> R;
        _ -> R#{hallows_day => Today, hallows_used => 0}
    end.

hallows_binds(R) ->
    #{hallows => {maps:get(hallows_exp, R, 0), {maps:get(hallows_used, R, 0), ?HALLOWS_FREE}}}.

%% Up to N uses, each a free use or the first material held, until the
%% experience reaches Top; the first use must be possible ([none_left]).
hallows_uses(0, R, Sids, _, _) -> {R, Sids};
hallows_uses(N, R, Sids, {Top, Limit}, St) ->
    Exp = maps:get(hallows_exp, R, 0),
    Next = case maps:get(hallows_used, R, 0) < Limit of
               true -> {free, 100};
               false -> case [P || P = {Sid, _} <- ?HALLOWS_PROPS, find(sid, Sid, maps:get(props, R), none) =/= none] of
                            [P | _] -> P;
                            [] -> none
                        end
           end,
    case Next of
        _ when Exp >= Top -> {R, Sids};
        none when Sids =:= [] -> {R, [none_left]};
        none -> {R, Sids};
        {free, Gain} -> hallows_uses(N - 1, R#{hallows_used => maps:get(hallows_used, R, 0) + 1, hallows_exp => min(Top, Exp + Gain)}, [free | Sids], {Top, Limit}, St);
        {Sid, Gain} -> hallows_uses(N - 1, (take_props(Sid, 1, R, St))#{hallows_exp => min(Top, Exp + Gain)}, [Sid | Sids], {Top, Limit}, St)
    end.
