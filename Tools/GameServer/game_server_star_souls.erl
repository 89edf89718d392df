%% The serve mode's star-soul storages as the client asks for them: the bag
%% and the hunt's holding area, each with its number of places, so that a
%% hunt knows the room it has. Called by game_server_features:action/3
%% under game_server_actions' catch.
%%
%% Where the state lives: the role's record keeps star_souls (the bag) and
%% star_souls_held (the holding area); their places are the record's own
%% star_soul_places and star_soul_held_places, else the rules', else 50,
%% the same rule the hunts and the collect count their room by.
-module(game_server_star_souls).
-export([action/3]).

-import(game_server_actions, [record/1]).

%% Both storages' places, bound for the storage query's patterns.
action(star_soul_storage, _, St = #{config := C}) ->
    R = record(St),
    {ok, #{bag_places => places(star_soul_places, R, C), held_places => places(star_soul_held_places, R, C)}, [], St}.

places(Field, R, C) -> maps:get(Field, R, maps:get(Field, C, 50)).
