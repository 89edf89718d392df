#!/bin/sh
# Writes the SDK's settings for a run against the local services: their
# server list, channel and statistics addresses, read from their output.
#   WriteSdkSettings.sh <services output> <sdk-config.plist>
out=$1 plist=$2
address() { sed -n "s|^$1 ||p" "$out" | head -n 1; }
cat > "$plist" <<PLIST
<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<dict>
	<key>apple_id</key>
	<string>local</string>
	<key>server_list_url</key>
	<string>$(address SERVER_LIST)</string>
	<key>channel_api_url</key>
	<string>$(address CHANNEL_API)</string>
	<key>stats_url</key>
	<string>$(address STATS)</string>
	<key>platform</key>
	<string>ios</string>
	<key>game_name</key>
	<string>Nuvra</string>
</dict>
</plist>
PLIST
