%% The serve mode's star-soul shop: its goods are priced in the star points
%% the hunt's releases earn (cost type 14), kept in the role's hunt record,
%% which the shops' purchase spends here. Called under game_server_actions'
%% catch, so a throw here is a refusal as there and leaves the record as it
%% was.
-module(game_server_star_soul_shop).
-export([spend_points/3]).

-import(game_server_rules, [status/2]).

%% Points short of the price refuse the whole purchase in the points' words;
%% a record without a hunt or with no count of points has none.
spend_points(Amount, R, St) ->
    Hunt = case maps:get(star_soul_hunt, R, #{}) of H when is_map(H) -> H; _ -> #{} end,
    Have = case maps:get(points, Hunt, 0) of N when is_integer(N), N >= 0 -> N; _ -> 0 end,
    Have >= Amount orelse throw({refuse, status(St, star_points_short), io_lib:format("star points ~b short", [Amount - Have])}),
    io:format("STAR POINTS ~b - ~b~n", [Have, Amount]),
    R#{star_soul_hunt => Hunt#{points => Have - Amount}}.
