%% The serve mode's cross-server fight season as the competitions' hall's
%% tile shows it: the sign-up opens with the season (Monday 00:00 UTC) and
%% stays open until the last round begins, the rounds are the season's
%% table's, the last round's time is the third point of its row, and the
%% final phase runs from there to the season's end. Answered with the
%% sign-up start on the client's clock, the sign-up's length, whether the
%% role has signed up this season (1 or 0), the rounds' time points and the
%% final phase's length plus the minute the tile takes off it. Called by
%% game_server_actions' dispatch under its catch; it changes nothing.
-module(game_server_cross_tile).
-export([action/3]).

-define(SEASON_LENGTH, 7 * 86400).
-define(TILE_MARGIN, 60).

action(cross_tile, _, St) ->
    Now = game_server_cross:now_s(St),
    Start = game_server_cross:season_start(Now),
    Rounds = game_server_cross:rounds(St),
    {SignUp, FightEnd} = case Rounds of
                             [] -> {0, 0};
                             _ -> Last = lists:last(Rounds),
                                  {hd(Last), case Last of [_, _, T | _] -> T; _ -> hd(Last) end}
                         end,
    Signed = case game_server_cross:signed_up_now(game_server_cross:stamped(St), St) of
                 true -> 1;
                 false -> 0
             end,
    Final = max(0, ?SEASON_LENGTH - FightEnd) + ?TILE_MARGIN,
    {ok, #{tile => {game_server_cross:client_time(Start, St), SignUp, Signed, Rounds, Final}}, [], St}.
