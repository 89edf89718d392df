%% The story of a new realm. Experience that takes a role past the level a
%% realm opens at (the level records' numbers) puts the role on the new
%% realm's story step: at its next login the game opens the realms' choice,
%% announces the realm picked and tells its talk, and the step's end reports
%% the tutorial over again. A role still in the tutorial (or in a story)
%% owes the story instead, and is put on its step when the tutorial ends.
-module(game_server_realm_story).
-export([exp_gained/3, reached/2, guide_reached/2]).

-define(TUTORIAL_OVER, <<"200001000">>).
-define(STORY_STEP, <<"210002000">>).

%% Before and After are the role's record before and after the gain.
exp_gained(Before, After, #{tables := T}) ->
    Opening = game_server_tables:level_info_levels(T),
    Was = reached(game_server_actions:level(Before, {player, T}), Opening),
    Now = reached(game_server_actions:level(After, {player, T}), Opening),
    case {Now > Was, maps:get(guide, After, undefined)} of
        {true, ?TUTORIAL_OVER} ->
            io:format("REALM story owed for the realm opening at level ~p~n", [Now]),
            After#{guide => ?STORY_STEP};
        {true, _} ->
            io:format("REALM story owed for the realm opening at level ~p, after the tutorial~n", [Now]),
            After#{realm_story => owed};
        {false, _} -> After
    end;
exp_gained(_, After, _) -> After.

%% The role's guide reaching Step: the tutorial's end puts a role that owes
%% a realm's story on its step.
guide_reached(R, Step) ->
    case {Step, maps:get(realm_story, R, none)} of
        {?TUTORIAL_OVER, owed} ->
            io:format("REALM story owed since the tutorial, now on its step~n"),
            maps:remove(realm_story, R#{guide => ?STORY_STEP});
        _ -> R#{guide => Step}
    end.

%% The opening level of the highest realm a role of this level has reached;
%% 0 when none opens so early.
reached(Level, Opening) -> lists:max([0 | [O || O <- Opening, O =< Level]]).
