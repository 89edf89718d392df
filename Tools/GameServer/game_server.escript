#!/usr/bin/env escript
%% -*- erlang -*-
%%! -noshell
%%
%% The loopback game server's start. Its body is the modules of BODY beside
%% this script, game_server_main first (whose head tells the modes and the
%% module of each). An escript is read at every start, which cost the
%% body's size in each of the tests' many server starts: this one is small
%% and interpreted (compiling it would load the compiler at every start for
%% these few calls), and each body module's compiled form is
%% kept in the "start" folder of the server's cache (NUVRA_GAME_SERVER_CACHE
%% or the user's cache) under a name made of its source's digest and the
%% runtime's release, so a start after the first loads it; a changed source
%% has another name. A cached file that does not load is compiled again and
%% replaced; a folder that cannot be written only costs the compile.
%% The serve modules (the rules, the roles, the actions) are loaded by the
%% body itself, when a run serves by rules.

-define(BODY, [game_server_main, game_server_frames, game_server_loader, game_server_scenario,
               game_server_connection, game_server_hand_over, game_server_clients, game_server_bench]).

main(Args) ->
    [load_body(M) || M <- ?BODY],
    game_server_main:main(Args).

load_body(Module) ->
    Name = atom_to_list(Module),
    File = filename:join(filename:dirname(escript:script_name()), Name ++ ".erl"),
    Source = case file:read_file(File) of
                 {ok, Read} -> Read;
                 {error, Why} -> io:format("FAIL read ~s: ~p~n", [File, Why]), halt(1)
             end,
    Digest = binary_to_list(binary:encode_hex(erlang:md5([Source, erlang:system_info(otp_release)]))),
    Beam = case cache_dir() of
               none -> none;
               Cache -> filename:join([Cache, "start", Name ++ "-" ++ Digest ++ ".beam"])
           end,
    Loaded = Beam =/= none andalso
             case file:read_file(Beam) of
                 {ok, Cached} -> code:load_binary(Module, File, Cached) =:= {module, Module};
                 _ -> false
             end,
    Loaded orelse compile_body(Module, File, Beam).

cache_dir() ->
    case os:getenv("NUVRA_GAME_SERVER_CACHE") of
        Dir when is_list(Dir), Dir =/= "" -> Dir;
        _ -> try filename:basedir(user_cache, "nuvra-game-server") catch _:_ -> none end
    end.

compile_body(Module, File, Beam) ->
    case compile:file(File, [binary, return_errors]) of
        {ok, Module, Bin} ->
            {module, Module} = code:load_binary(Module, File, Bin),
            %% Written beside and renamed into place, so a server starting
            %% at the same time reads the whole file or none.
            case Beam of
                none -> ok;
                _ ->
                    Temp = Beam ++ "." ++ os:getpid() ++ ".tmp",
                    case filelib:ensure_dir(Beam) =:= ok andalso file:write_file(Temp, Bin) =:= ok of
                        true -> case file:rename(Temp, Beam) of ok -> ok; _ -> file:delete(Temp) end;
                        false -> file:delete(Temp)
                    end
            end;
        {error, Errors, _} -> io:format("FAIL compile ~s: ~p~n", [File, Errors]), halt(1)
    end.
