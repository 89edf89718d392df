%% The serve mode's activity points shop: the role's standing in the
%% shop-bound activity (its score and the points its shop takes) and the
%% points paid for that shop's goods (cost type 20, the goods of shop 18),
%% which the shops' purchase spends here. Called under
%% game_server_actions' catch, so a throw here is a refusal as there and
%% leaves the record as it was.
%%
%% Where the state lives: the role's record keeps activity_score and
%% activity_points (both 0 when missing); a new role starts with what the
%% rules' new_role_with gives.
-module(game_server_points_shop).
-export([action/3, spend_points/3, unbought/2]).

%% The shop the points pay in.
-define(POINTS_SHOP, 18).

-import(game_server_rules, [status/2]).
-import(game_server_actions, [record/1]).

%% The score and the points, as texts, in the order the client reads them.
action(activity_state, _, St) ->
    R = record(St),
    {ok, #{score => integer_to_list(amount(activity_score, R)), points => integer_to_list(amount(activity_points, R))}, [], St}.

%% Points short of the price refuse the whole purchase in the points'
%% words; the record keeps what it had.
spend_points(Amount, R, St) ->
    Have = amount(activity_points, R),
    Have >= Amount orelse throw({refuse, status(St, activity_points_short), io_lib:format("activity points ~b short", [Amount - Have])}),
    io:format("ACTIVITY POINTS ~b - ~b~n", [Have, Amount]),
    R#{activity_points => Have - Amount}.

%% A kept amount that is no count of at least 0 counts as none.
amount(Key, R) ->
    case maps:get(Key, R, 0) of
        N when is_integer(N), N >= 0 -> N;
        _ -> 0
    end.

%% The points shop's goods none of which were bought, as the shops' bought
%% counts list them: {goods id, 0, 0}.
unbought(T, Bought) ->
    [{Id, 0, 0} || #{id := Id} <- game_server_tables:goods_of_shop(T, ?POINTS_SHOP), not lists:keymember(Id, 1, Bought)].
