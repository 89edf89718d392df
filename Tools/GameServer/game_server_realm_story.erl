%% The realms a role has been told of. Once the tutorial is over, a login at
%% a level that has opened a realm the role was not told of yet puts the
%% role on the new realm's story step: the game opens the realm's choice,
%% announces the realm chosen and tells its talk, and the step's end
%% reports the tutorial over again. A role's first login keeps the realm it
%% stands in as told, so that no story is owed for what it reached before.
%% The record keeps realm_told => the opening level of the last realm told.
-module(game_server_realm_story).
-export([at_login/2, reached/2]).

-define(TUTORIAL_OVER, <<"200001000">>).
-define(STORY_STEP, <<"210002000">>).

at_login(R, #{tables := T}) when is_map(R) ->
    try told(R, reached(game_server_actions:level(R, {player, T}), game_server_tables:level_info_levels(T)))
    catch _:_ -> R
    end;
at_login(R, _) -> R.

told(R, Reached) ->
    case maps:find(realm_told, R) of
        error -> R#{realm_told => Reached};
        {ok, Told} when is_integer(Told), Reached > Told ->
            case maps:get(guide, R, ?TUTORIAL_OVER) of
                ?TUTORIAL_OVER ->
                    io:format("REALM story owed for the realm opening at level ~p~n", [Reached]),
                    R#{realm_told => Reached, guide => ?STORY_STEP};
                _ -> R
            end;
        _ -> R
    end.

%% The opening level of the highest realm a role of this level has reached;
%% 0 when none opens so early.
reached(Level, Opening) -> lists:max([0 | [O || O <- Opening, O =< Level]]).
