%% What the loopback server's rules need, loaded once a run: the serve modules, the game's tables and a scenario's rules.
-module(game_server_loader).
-export([script_dir/0, load_serve_modules/0, serve_tables/0, scripted_rules/1]).

%% The serve mode's rules, roles and actions are the modules beside the
%% script other than the body's own (game_server.escript loads those),
%% compiled when a run first serves by rules.

-define(SERVE_MODULES, ["game_server_tables", "game_server_roles", "game_server_rules", "game_server_actions",
                        "game_server_battle", "game_server_features", "game_server_guilds", "game_server_arena",
                        "game_server_realms", "game_server_mines", "game_server_cross", "game_server_hero_roads",
                        "game_server_honour", "game_server_divine", "game_server_ladder", "game_server_online",
                        "game_server_expedition", "game_server_invites",
                        "game_server_astrolabe", "game_server_chat", "game_server_card_power", "game_server_alchemy",
                        "game_server_gift_boxes", "game_server_friend_rewards",
                        "game_server_weekday_rewards", "game_server_platform_friends",
                        "game_server_login", "game_server_equipment", "game_server_team", "game_server_training",
                        "game_server_card_growth", "game_server_hallows", "game_server_stamina", "game_server_bag",
                        "game_server_lucky_draws", "game_server_mail", "game_server_shops", "game_server_notices", "game_server_notice_trades",
                        "game_server_pvp", "game_server_vip",
                        "game_server_missions", "game_server_tutorial", "game_server_friends", "game_server_star_souls",
                        "game_server_tasks", "game_server_sweeps", "game_server_mission_progress", "game_server_practice",
                        "game_server_share_lines", "game_server_card_slots",
                        "game_server_realm_story", "game_server_special_battle", "game_server_cross_tile",
                        "game_server_sunday", "game_server_points_shop", "game_server_star_soul_shop"]).

script_dir() -> filename:dirname(escript:script_name()).

%% Each module's compiled form is kept in a cache folder under a name made
%% of its source's digest and the runtime's release, so a start after the
%% first loads it instead of compiling the module again; a changed source
%% has another name. A cached file that does not load is compiled again and
%% replaced; a folder that cannot be written only costs the compile.
%% A module already loaded is left as it is: loading it again would end the
%% processes still running its older code.
%% It returns how many modules it compiled and how many it took from the
%% cache.
load_serve_modules() ->
    Cache = serve_cache_dir(),
    Loaded = [load_serve_module(M, Cache) || M <- ?SERVE_MODULES, code:is_loaded(list_to_atom(M)) =:= false],
    {length([x || compiled <- Loaded]), length([x || cached <- Loaded])}.

%% No home to keep a user's cache in: the modules are compiled each start.
serve_cache_dir() ->
    case os:getenv("NUVRA_GAME_SERVER_CACHE") of
        Dir when is_list(Dir), Dir =/= "" -> Dir;
        _ -> try filename:basedir(user_cache, "nuvra-game-server") catch _:_ -> none end
    end.

load_serve_module(M, Cache) ->
    File = filename:join(script_dir(), M ++ ".erl"),
    Mod = list_to_atom(M),
    case file:read_file(File) of
        {ok, Source} ->
            Digest = binary_to_list(binary:encode_hex(erlang:md5([Source, erlang:system_info(otp_release)]))),
            Beam = case Cache of none -> none; _ -> filename:join(Cache, M ++ "-" ++ Digest ++ ".beam") end,
            case Beam =/= none andalso file:read_file(Beam) of
                {ok, Cached} ->
                    case code:load_binary(Mod, File, Cached) of
                        {module, Mod} -> cached;
                        _ -> compile_serve_module(Mod, File, Beam)
                    end;
                _ -> compile_serve_module(Mod, File, Beam)
            end;
        {error, Why} -> io:format("FAIL read ~s: ~p~n", [File, Why]), halt(1)
    end.

compile_serve_module(Mod, File, Beam) ->
    case compile:file(File, [binary, return_errors]) of
        {ok, Mod, Bin} ->
            {module, Mod} = code:load_binary(Mod, File, Bin),
            %% Written beside and renamed into place, so a server starting
            %% at the same time reads the whole file or none.
            _ = case Beam of
                    none -> ok;
                    _ ->
                        Temp = Beam ++ "." ++ os:getpid() ++ ".tmp",
                        case filelib:ensure_dir(Beam) =:= ok andalso file:write_file(Temp, Bin) =:= ok of
                            true -> case file:rename(Temp, Beam) of ok -> ok; _ -> file:delete(Temp) end;
                            false -> file:delete(Temp)
                        end
                end,
            compiled;
        {error, Errors, _} -> io:format("FAIL compile ~s: ~p~n", [File, Errors]), halt(1)
    end.

%% The game's tables, which the client's are built from.
%% The game's tables and a scenario's rules are read once a run: the files
%% do not change while it plays, and a scenario of many served steps would
%% otherwise read them all again at each one (on a loaded machine, seconds
%% of a reply's way).
serve_tables() ->
    once({serve_tables}, fun() -> game_server_tables:load(filename:join([script_dir(), "..", "ConfigGen", "Data"])) end).

scripted_rules(Rules0) ->
    once({scripted_rules, Rules0}, fun() -> game_server_rules:load_scripted(script_dir(), Rules0) end).

once(Key, Make) ->
    case persistent_term:get(Key, undefined) of
        undefined -> V = Make(), persistent_term:put(Key, V), V;
        V -> V
    end.
