%% The goddess astrolabe of the serve mode.
%%
%% The record keeps astrolabe_lit => the lit star ids, the newest first, and
%% astrolabe_points => the star points, one for each lit star; the log-in
%% snapshot answers both. A star is lit once, after its prerequisite (0 or
%% an id of no star means none) and when its conditions are met: the
%% player's level, the VIP level and the star points are tested here; the
%% other kinds are the client's to judge.
-module(game_server_astrolabe).
-export([action/3]).

-import(game_server_rules, [status/2]).
-import(game_server_actions, [update/2, need_int/3]).

action(astrolabe_light, Pairs, St = #{uid := Uid, tables := T}) ->
    Id = need_int(Pairs, 'MissionIdKey', St),
    Stars = game_server_tables:astrolabe_stars(T),
    Star = case maps:find(Id, Stars) of
               {ok, S} -> S;
               error -> throw({refuse, status(St, astrolabe_locked), "no such star"})
           end,
    update(St, fun(R) ->
        Lit = maps:get(astrolabe_lit, R, []),
        lists:member(Id, Lit) andalso throw({refuse, status(St, astrolabe_locked), "the star is lit"}),
        Pre = maps:get(prerequisite, Star),
        (Pre =:= 0 orelse not maps:is_key(Pre, Stars) orelse lists:member(Pre, Lit))
            orelse throw({refuse, status(St, astrolabe_locked), "the prerequisite is not lit"}),
        Points = maps:get(astrolabe_points, R, 0),
        lists:all(fun({Kind, Need}) -> met(Kind, Need, R, Points, St) end, maps:get(conditions, Star))
            orelse throw({refuse, status(St, astrolabe_locked), "a condition is not met"}),
        R1 = R#{astrolabe_lit => [Id | Lit], astrolabe_points => Points + 1},
        {ok, R1}
    end),
    io:format("ASTROLABE ~s lit star ~b~n", [Uid, Id]),
    {ok, #{}, [], St}.

met(<<"level">>, Need, R, _, #{tables := T}) -> game_server_actions:level(R, {player, T}) >= Need;
met(<<"vip">>, Need, R, _, #{tables := T}) -> game_server_actions:level(R, {vip, T}) >= Need;
met(<<"astrolabe">>, Need, _, Points, _) -> Points >= Need;
met(_, _, _, _, _) -> true.
