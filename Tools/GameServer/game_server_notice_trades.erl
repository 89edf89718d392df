%% The serve mode's trades of the notice table: an offer notice of the
%% table (kinds 100 and 200) trades the exchange offers of its kind's
%% category. The rules list each trade's activity data ({notice_trades,
%% [#{data, category}]}); the notices' data reply gives such an activity
%% the record of an exchange activity: the count of its offers the role
%% can take now, then how often the role took each.
-module(game_server_notice_trades).
-export([records/2, waiting/3]).

%% {data id, 4, {{}, {{{0, waiting}}, {{{0, offer}, taken}...}}}} for each
%% asked id that is a trade's; the other ids have none here.
records(Asked, St = #{config := C, tables := T}) ->
    R = game_server_actions:record(St),
    Taken = maps:get(exchanges, R, []),
    [{Data, 4, {{}, {{{0, waiting(Offers, R, T)}},
                     list_to_tuple([{{0, maps:get(id, O)}, taken(maps:get(id, O), Taken)} || O <- Offers])}}}
     || Data <- Asked, #{data := D, category := Cat} <- maps:get(notice_trades, C, []), D =:= Data,
        Offers <- [offers(Cat, T)]].

%% The offers of a category, by id.
offers(Category, T) ->
    lists:sort(fun(A, B) -> maps:get(id, A) =< maps:get(id, B) end,
               [O || {_, O = #{category := Cat}} <- maps:to_list(maps:get(exchanges, T, #{})), Cat =:= Category]).

%% An offer waits while it is under its limit, its conditions hold and the
%% role holds all it costs.
waiting(Offers, R, T) ->
    Taken = maps:get(exchanges, R, []),
    length([O || O <- Offers,
                 maps:get(limit, O) < 1 orelse taken(maps:get(id, O), Taken) < maps:get(limit, O),
                 lists:all(fun({Key, Value}) -> game_server_features:condition_met(Key, Value, R, Taken, T) end, maps:get(conditions, O)),
                 lists:all(fun({Type, Sid, Num}) -> held(Type, Sid, R) >= Num end, maps:get(costs, O))]).

taken(Id, Taken) -> maps:get(count, game_server_actions:find(id, Id, Taken, #{}), 0).

held(1, _, R) -> maps:get(money, R, 0);
held(2, _, R) -> maps:get(gems, R, 0);
held(3, Sid, R) -> maps:get(count, game_server_actions:find(sid, Sid, maps:get(props, R, []), #{}), 0);
held(4, Sid, R) -> length([E || E <- maps:get(equips, R, []), maps:get(sid, E) =:= Sid]);
held(5, Sid, R) -> length([Cd || Cd <- maps:get(cards, R, []), maps:get(sid, Cd) =:= Sid]);
held(_, _, _) -> 0.
