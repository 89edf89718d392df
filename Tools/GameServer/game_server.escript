#!/usr/bin/env escript
%% -*- erlang -*-
%%! -noshell
%%
%% The loopback game server's start. Its body is the module game_server_main
%% beside this script (whose head tells its modes and steps). An escript is
%% read at every start, which cost the body's size in each of the tests'
%% many server starts: this one is small and interpreted (compiling it would
%% load the compiler at every start for these few calls), and the body's compiled form is
%% kept in the "start" folder of the server's cache (NUVRA_GAME_SERVER_CACHE
%% or the user's cache) under a name made of its source's digest and the
%% runtime's release, so a start after the first loads it; a changed source
%% has another name. A cached file that does not load is compiled again and
%% replaced; a folder that cannot be written only costs the compile.

main(Args) ->
    load_body(),
    game_server_main:main(Args).

load_body() ->
    File = filename:join(filename:dirname(escript:script_name()), "game_server_main.erl"),
    Source = case file:read_file(File) of
                 {ok, Read} -> Read;
                 {error, Why} -> io:format("FAIL read ~s: ~p~n", [File, Why]), halt(1)
             end,
    Digest = binary_to_list(binary:encode_hex(erlang:md5([Source, erlang:system_info(otp_release)]))),
    Beam = case cache_dir() of
               none -> none;
               Cache -> filename:join([Cache, "start", "game_server_main-" ++ Digest ++ ".beam"])
           end,
    Loaded = Beam =/= none andalso
             case file:read_file(Beam) of
                 {ok, Cached} -> code:load_binary(game_server_main, File, Cached) =:= {module, game_server_main};
                 _ -> false
             end,
    Loaded orelse compile_body(File, Beam).

cache_dir() ->
    case os:getenv("NUVRA_GAME_SERVER_CACHE") of
        Dir when is_list(Dir), Dir =/= "" -> Dir;
        _ -> try filename:basedir(user_cache, "nuvra-game-server") catch _:_ -> none end
    end.

compile_body(File, Beam) ->
    case compile:file(File, [binary, return_errors]) of
        {ok, game_server_main, Bin} ->
            {module, game_server_main} = code:load_binary(game_server_main, File, Bin),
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
